#include "ui/forms/ListaGenerica.h"

#include "platform/db/DataSet.h"

namespace kelpo::ui {

bool valorLocalizacaoVazio(const rtl::Variant& valor) {
  using Type = rtl::Variant::Type;
  switch (valor.type()) {
    case Type::Null:
      return true;
    case Type::Integer:
    case Type::Float:
    case Type::Currency:
      return valor.toDouble() == 0;
    case Type::String:
      return valor.toString().isEmpty();
    default:
      return false;
  }
}

TLocalizacao localizarRegistro(db::DataSet* dataSet, const std::vector<TParametroLocalizacao>& parametros) {
  TLocalizacao r;
  if (parametros.empty() || !dataSet) return r;
  QStringList campos;
  std::vector<rtl::Variant> valores;
  for (const TParametroLocalizacao& p : parametros) {
    campos << p.nome;
    valores.push_back(p.valor);
    if (!valorLocalizacaoVazio(p.valor)) r.preenchido = true;
  }
  r.encontrado = dataSet->Locate(campos.join(QLatin1Char(';')), valores);
  return r;
}

bool resultadoPositivo(widgets::TModalResult resultado) {
  using namespace widgets;
  return resultado == mrOk || resultado == mrYes || resultado == mrAll || resultado == mrYesToAll ||
         resultado == mrContinue;
}

}  // namespace kelpo::ui
