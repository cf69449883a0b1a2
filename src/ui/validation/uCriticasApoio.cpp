#include "ui/validation/uCriticasApoio.h"

#include "core/db/QueryBuilder.h"
#include "core/util/Item.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"

#include <cmath>

namespace kelpo::ui {

bool valorExiste(const QString& valor, const rtl::TStringList& lista) {
  for (int i = 0; i < lista.Count(); ++i)
    if (const core::TItemBase* item = core::itemDaLista(i, &lista); item && item->getCodigo() == valor)
      return true;
  return false;
}

bool valorExiste(const QString& valor, const std::function<void(rtl::TStringList&)>& put) {
  rtl::TStringList lista;
  put(lista);
  return valorExiste(valor, lista);
}

QStringList lerRegistro(const QString& tabela, const QString& campos, const QString& condicao,
                        const db::Params& valores, bool comRestricao) {
  core::TQueryBuilder b(tabela, QStringLiteral("t"), comRestricao);
  b.setFields(campos);
  b.addWhere(condicao, valores);
  b.setLimit(1);
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return {};
  q->First();
  QStringList out;
  for (int i = 0; i < q->FieldCount(); ++i) out << q->Fields(i).AsString().trimmed();
  return out;
}

bool existeRegistro(const QString& tabela, const QString& condicao, const db::Params& valores,
                    bool comRestricao) {
  return !lerRegistro(tabela, QStringLiteral("1"), condicao, valores, comRestricao).isEmpty();
}

bool registroDaHierarquia(const QString& tabela, int64_t id, const QString& codHierarquia) {
  return existeRegistro(tabela,
                        QStringLiteral("t.id = :id and (trim(t.codHierarquia) = :h or "
                                       "left(:h, length(trim(t.codHierarquia))) = trim(t.codHierarquia))"),
                        {{QStringLiteral("id"), id}, {QStringLiteral("h"), codHierarquia.trimmed()}}, false);
}

QString textoData(const db::Field& campo) {
  if (campo.IsNull()) return {};
  if (campo.DataType() == rtl::Variant::Type::DateTime) {
    const rtl::TDateTime d = campo.AsDateTime();
    return std::trunc(d.dayNumber()) == 0 ? QString() : rtl::DateToStr(d);
  }
  return campo.AsString();
}

void percorrer(db::DataSet& ds, const std::function<void()>& porLinha) {
  struct Retorno {
    db::DataSet& ds;
    db::TBookmark marca;
    ~Retorno() {
      if (ds.BookmarkValid(marca)) ds.GotoBookmark(marca);
      ds.EnableControls();
    }
  } retorno{ds, ds.GetBookmark()};
  ds.DisableControls();
  for (ds.First(); !ds.Eof(); ds.Next()) porLinha();
}

bool codigoSoZeros(const QString& codigo, int tamanho) {
  return tamanho > 0 && codigo.trimmed() == QString(tamanho, QLatin1Char('0'));
}

}  // namespace kelpo::ui
