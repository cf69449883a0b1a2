#include "core/util/PesquisaGrid.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/StrConvert.h"

#include <optional>
#include <vector>

namespace kelpo::core {

namespace {

using rtl::Variant;

enum class TipoGrupo { Texto, Data, Booleano, Numero, Outro };

TipoGrupo tipoDe(Variant::Type t) {
  switch (t) {
    case Variant::Type::String:
      return TipoGrupo::Texto;
    case Variant::Type::DateTime:
      return TipoGrupo::Data;
    case Variant::Type::Boolean:
      return TipoGrupo::Booleano;
    case Variant::Type::Integer:
    case Variant::Type::Float:
    case Variant::Type::Currency:
      return TipoGrupo::Numero;
    default:
      return TipoGrupo::Outro;
  }
}

std::optional<bool> lerBooleano(const QString& v) {
  if (v == QLatin1String("true")) return true;
  if (v == QLatin1String("false")) return false;
  int64_t n = 0;
  if (rtl::TryStrToInt64(v, n)) return n != 0;
  return std::nullopt;
}

// One field's condition on the row being filtered.
struct Grupo {
  int campo;
  TipoGrupo tipo;
  QString texto;  // lower case, for text fields
  rtl::TDateTime data;
  bool booleano = false;
  double minimo = 0, maximo = 0;
  QString outro;
};

bool grupoAceita(const Grupo& g, const db::Field& f) {
  if (f.IsNull()) return false;
  switch (g.tipo) {
    case TipoGrupo::Texto:
      return f.AsString().toLower().contains(g.texto);
    case TipoGrupo::Data:
      return f.AsDateTime() == g.data;
    case TipoGrupo::Booleano:
      return f.AsBoolean() == g.booleano;
    case TipoGrupo::Numero: {
      const double x = f.AsFloat();
      return x >= g.minimo && x <= g.maximo;
    }
    case TipoGrupo::Outro:
      return f.AsString() == g.outro;
  }
  return false;
}

}  // namespace

TFiltroPesquisa montarFiltroPesquisa(const QString& digitado, const db::DataSet& dataSet,
                                     const QStringList& campos, const QString& filtroExtra,
                                     TModoNumericoPesquisa modo) {
  const QString t = digitado.toLower();
  if (t.isEmpty()) return {};
  std::vector<Grupo> grupos;
  QStringList textos;
  for (const QString& nome : campos) {
    const db::Field* f = dataSet.FindField(nome);
    if (!f || f->Calculated()) continue;
    Grupo g{0, tipoDe(f->DataType()), {}, {}, false, 0, 0, {}};
    for (int i = 0; i < dataSet.FieldCount(); ++i)
      if (&dataSet.Fields(i) == f) g.campo = i;
    QString v = t;
    QString condicao;
    const QString campo = f->FieldName();
    switch (g.tipo) {
      case TipoGrupo::Texto: {
        g.texto = v;
        QString quoted = v;
        quoted.replace(u'\'', QStringLiteral("''"));
        condicao = campo + QStringLiteral(" LIKE '%") + quoted + QStringLiteral("%'");
        break;
      }
      case TipoGrupo::Data: {
        if (!rtl::TryStrToDateTime(v, g.data)) continue;
        condicao = campo + QStringLiteral(" = #") + rtl::FormatDateTime(u"dd/mm/yyyy", g.data) + u'#';
        break;
      }
      case TipoGrupo::Booleano: {
        const auto b = lerBooleano(v);
        if (!b) continue;
        g.booleano = *b;
        condicao = campo + QStringLiteral(" = ") + (*b ? QStringLiteral("-1") : QStringLiteral("0"));
        break;
      }
      case TipoGrupo::Numero: {
        const auto valor = rtl::Currency::fromString(v);
        if (!valor) continue;
        v = valor->toString().replace(u',', u'.');
        g.minimo = valor->toDouble();
        if (modo == TModoNumericoPesquisa::Faixa) {
          const QString w = v + (v.contains(u'.') ? QStringLiteral("999") : QStringLiteral(".9999"));
          g.maximo = w.toDouble();
          condicao = u'(' + campo + QStringLiteral(" >= ") + v + QStringLiteral(" and ") + campo +
                     QStringLiteral(" <= ") + w + u')';
        } else {
          g.maximo = g.minimo;
          condicao = campo + QStringLiteral(" = ") + v;
        }
        break;
      }
      case TipoGrupo::Outro: {
        // Compared as typed, and described as a quoted literal.
        g.outro = digitado;
        QString quoted = digitado;
        quoted.replace(u'\'', QStringLiteral("''"));
        condicao = campo + QStringLiteral(" = '") + quoted + u'\'';
        break;
      }
    }
    if (!filtroExtra.isEmpty()) condicao += QStringLiteral(" and ") + filtroExtra;
    textos << condicao;
    grupos.push_back(std::move(g));
  }
  if (grupos.empty()) return {};
  TFiltroPesquisa r;
  r.texto = u'(' + textos.join(QStringLiteral(") or (")) + u')';
  r.predicado = [grupos = std::move(grupos)](const db::DataSet& ds) {
    for (const Grupo& g : grupos)
      if (grupoAceita(g, ds.Fields(g.campo))) return true;
    return false;
  };
  return r;
}

TFiltroPesquisa aplicarPesquisa(db::DataSet& dataSet, const QString& digitado, const QStringList& campos,
                                const QString& filtroExtra, TModoNumericoPesquisa modo) {
  TFiltroPesquisa r = montarFiltroPesquisa(digitado, dataSet, campos, filtroExtra, modo);
  dataSet.DisableControls();
  try {
    dataSet.SetFiltered(false);
    // The fixed filter is the program's own text; the user's text is only
    // ever read by the predicate.
    dataSet.SetFilter(filtroExtra);
    dataSet.SetFilterPredicate(r.predicado);
    dataSet.SetFiltered(!filtroExtra.isEmpty() || bool(r.predicado));
  } catch (...) {
    dataSet.EnableControls();
    throw;
  }
  dataSet.EnableControls();
  return r;
}

}  // namespace kelpo::core
