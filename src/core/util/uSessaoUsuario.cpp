#include "core/util/uSessaoUsuario.h"

#include "core/base/ApiUtil.h"

namespace kelpo::core {

TSessaoUsuario::TSessaoUsuario() {
  using Type = rtl::Variant::Type;
  consultaTemp.AddField(QStringLiteral("aplicativo"), Type::String, 20);
  consultaTemp.AddField(QStringLiteral("modulo"), Type::String, 20);
  consultaTemp.AddField(QStringLiteral("rotina"), Type::String, 100);
  consultaTemp.AddField(QStringLiteral("variavel"), Type::String, 100);
  consultaTemp.AddField(QStringLiteral("valor"), Type::String);
  consultaTemp.CreateDataSet();
}

QString TSessaoUsuario::Ler(const QString& componentName) {
  if (!consultaTemp.Locate(QStringLiteral("variavel"), componentName)) return {};
  return consultaTemp.FieldByName(QStringLiteral("valor")).AsString();
}

void TSessaoUsuario::Salvar(const QString& rotina, const QString& valor, const QString& componentName) {
  if (consultaTemp.Locate(QStringLiteral("variavel"), componentName)) {
    consultaTemp.Edit();
  } else {
    consultaTemp.Append();
    consultaTemp.FieldByName(QStringLiteral("aplicativo")).SetAsString(getApplicationName());
    consultaTemp.FieldByName(QStringLiteral("modulo")).SetAsString(getModuleName());
    consultaTemp.FieldByName(QStringLiteral("rotina")).SetAsString(rotina);
    consultaTemp.FieldByName(QStringLiteral("variavel")).SetAsString(componentName);
  }
  consultaTemp.FieldByName(QStringLiteral("valor")).SetAsString(valor);
  consultaTemp.Post();
}

}  // namespace kelpo::core
