#include "ui/filters/uFiltroUsuario.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/base/uExceptions.h"
#include "core/db/QueryBuilder.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/dictionary/Tabela.h"
#include "core/dictionary/View.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/StrConvert.h"

namespace kelpo::ui {

namespace {

struct Operador {
  const char* codigo;
  const char* legenda;
  const char* sql;
  const char* frase;
};
constexpr Operador kOperadores[] = {
    {"0", "Igual", "IN", " seja igual a "},
    {"1", "Diferente de", "NOT IN", " seja diferente de "},
    {"2", "Maior", ">", " seja maior que "},
    {"3", "Menor", "<", " seja menor que "},
    {"4", "Maior ou igual", ">=", " seja maior ou igual a "},
    {"5", "Menor ou igual", "<=", " seja menor ou igual a "},
    {"6", "Contém", "like", " contenha "},
    {"7", "Inicia com", "like", " inicie com "},
    {"8", "Termina com", "like", " termine com "},
    {"9", "Não contém", "like", " não contenha "},
    {"A", "Não inicia com", "like", " não inicie com "},
    {"B", "Não termina com", "like", " não termine com"},
    {"C", "Nulo", "is null", " nulo "},
    {"D", "Não nulo", "is not null", " não nulo "},
};

const Operador& operador(const QString& codigo) {
  for (const Operador& o : kOperadores)
    if (codigo == QLatin1String(o.codigo)) return o;
  return kOperadores[0];
}

[[noreturn]] void falha() {
  throw core::EKelpoException(QString::fromUtf8(MSG_FALHA_FILTRO));
}

// alias."campo" (or the column alone when the builder has no alias for the
// table), once the dictionary describes both names.
QString referencia(const QString& tabela, const QString& campo, const core::TQueryBuilder& builder,
                   const core::TDatabase& dicionario) {
  const core::TAbstractTable* t = dicionario.getTabela(tabela);
  if (!t) t = dicionario.getView(tabela);
  if (!t || campo.trimmed().isEmpty() || !t->getField(campo)) falha();
  const QString coluna = db::quoteName(campo);
  const QString alias = builder.getAlias(tabela);
  return alias.isEmpty() ? coluna : alias + QLatin1Char('.') + coluna;
}

// The date literal when the value reads as a date.
bool literalData(const QString& valor, QString& literal) {
  try {
    const rtl::TDateTime data = rtl::StrToDate(valor.trimmed());
    literal = QStringLiteral("to_date('") + rtl::FormatDateTime(u"dd/mm/yyyy", data) +
              QStringLiteral("', 'dd/mm/yyyy' )");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

QString condicao(const TCondicaoFiltro& c, const QString& ref, const QString& valorDado) {
  const QString codigo = QString::fromLatin1(operador(c.operador).codigo);
  const QString op = QString::fromLatin1(operador(c.operador).sql);
  if (codigo == u"C" || codigo == u"D") return ref + QLatin1Char(' ') + op;
  QString valor = valorDado;
  if (valor.trimmed().isEmpty()) falha();
  QString data;
  if (codigo == u"0" || codigo == u"1") {
    valor = valor.trimmed();
    while (!valor.isEmpty() && (valor.back() == u' ' || valor.back() == u',')) valor.chop(1);
    QString lista;
    if (literalData(valor, data)) {
      lista = data;
    } else {
      QStringList pecas;
      for (const QString& p : valor.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty()) pecas << core::sqlLiteral(p.trimmed());
      // Only separators: nothing to compare with, as an empty value.
      if (pecas.isEmpty()) falha();
      lista = pecas.join(QLatin1Char(','));
    }
    return ref + QLatin1Char(' ') + op + QStringLiteral(" ( ") + lista + QStringLiteral(" )");
  }
  if (codigo >= u"2" && codigo <= u"5")
    return ref + QLatin1Char(' ') + op + QLatin1Char(' ') +
           (literalData(valor, data) ? data : core::sqlLiteral(valor));
  const bool negado = codigo == u"9" || codigo == u"A" || codigo == u"B";
  const QString padrao = (codigo == u"6" || codigo == u"9")
                             ? QStringLiteral("%") + valor + QStringLiteral("%")
                         : (codigo == u"7" || codigo == u"A") ? valor + QStringLiteral("%")
                                                              : QStringLiteral("%") + valor;
  return ref + (negado ? QStringLiteral(" not ") : QString()) + QStringLiteral(" like ") +
         core::sqlLiteral(padrao);
}

}  // namespace

QString legendaOperador(const QString& codigo) {
  return QString::fromUtf8(operador(codigo).legenda);
}
QString operadorSql(const QString& codigo) {
  return QString::fromLatin1(operador(codigo).sql);
}
QString fraseOperador(const QString& codigo) {
  return QString::fromUtf8(operador(codigo).frase);
}

QString moduloFiltro(const QString& siglaModulo) {
  static const QHash<QString, QString> nomes{
      {"FP", "Folha"},    {"BEN", "Beneficio"},   {"SMT", "Medicina"}, {"PTE", "Ponto"},
      {"GPE", "Pessoas"}, {"CS", "CargoSalario"}, {"SEL", "Selecao"},  {"TRE", "Treinamento"}};
  return nomes.value(siglaModulo, QStringLiteral("Torvik"));
}

const core::IField* campoFiltro(const QString& tabela, const QString& campo) {
  const std::shared_ptr<const core::TDatabase> dicionario = core::dicionarioPublicado();
  if (!dicionario) return nullptr;
  const core::TAbstractTable* t = dicionario->getTabela(tabela);
  if (!t) t = dicionario->getView(tabela);
  return t && !campo.trimmed().isEmpty() ? t->getField(campo) : nullptr;
}

TFiltroUsuario lerFiltro(int idFiltro) {
  TFiltroUsuario filtro;
  filtro.id = idFiltro;
  {
    core::TQueryBuilder b(QStringLiteral("filtros"), QStringLiteral("f"), false);
    b.setFields(QStringLiteral("f.limiteRegistros"));
    b.addWhere(QStringLiteral("f.id = :idFiltro"), db::Params().set(QStringLiteral("idFiltro"), idFiltro));
    auto q = b.CreateQuery();
    if (!q->IsEmpty() && !q->Fields(0).IsNull()) filtro.limite = q->Fields(0).AsInteger();
  }
  {
    core::TQueryBuilder b(QStringLiteral("filtro_campos"), QStringLiteral("c"), false);
    b.setFields(QStringLiteral("c.tabela, c.campo, c.operador, c.valor, c.conector, c.informado"));
    b.addWhere(QStringLiteral("c.idFiltro = :idFiltro"),
               db::Params().set(QStringLiteral("idFiltro"), idFiltro));
    b.setOrderBy(QStringLiteral("c.ordem"));
    auto q = b.CreateQuery();
    for (; !q->Eof(); q->Next()) {
      TCondicaoFiltro c;
      c.tabela = q->Fields(0).AsString();
      c.campo = q->Fields(1).AsString();
      c.operador = q->Fields(2).AsString();
      c.valor = q->Fields(3).AsString();
      bool ok = false;
      const int conector = q->Fields(4).AsString().trimmed().toInt(&ok);
      c.conector = q->Fields(4).IsNull() || !ok ? -1 : conector;
      c.informado = q->Fields(5).AsString() == u"1";
      filtro.condicoes.push_back(c);
    }
  }
  {
    core::TQueryBuilder b(QStringLiteral("filtro_ordens"), QStringLiteral("o"), false);
    b.setFields(QStringLiteral("o.tabela, o.campo, o.tipoOrdem"));
    b.addWhere(QStringLiteral("o.idFiltro = :idFiltro"),
               db::Params().set(QStringLiteral("idFiltro"), idFiltro));
    b.setOrderBy(QStringLiteral("o.ordem"));
    auto q = b.CreateQuery();
    for (; !q->Eof(); q->Next()) {
      bool ok = false;
      const int tipo = q->Fields(2).AsString().trimmed().toInt(&ok);
      filtro.ordens.push_back({q->Fields(0).AsString(), q->Fields(1).AsString(), ok ? tipo : -1});
    }
  }
  return filtro;
}

std::vector<TFiltroDisponivel> filtrosDisponiveis(const QString& modulo, const QString& rotina,
                                                  int idUsuario) {
  core::TQueryBuilder b(QStringLiteral("filtros"), QStringLiteral("f"), false);
  b.setFields(QStringLiteral("f.id, f.nome"));
  b.addWhere(QStringLiteral("f.aplicativo = 'Torvik' and f.modulo = :modulo and f.rotina = :rotina and "
                            "(f.restritoUsuario = '0' or f.idUsuarioCadastro = :idUsuario)"),
             db::Params()
                 .set(QStringLiteral("modulo"), modulo)
                 .set(QStringLiteral("rotina"), rotina)
                 .set(QStringLiteral("idUsuario"), idUsuario));
  b.setOrderBy(QStringLiteral("f.nome"));
  auto q = b.CreateQuery();
  std::vector<TFiltroDisponivel> filtros;
  for (; !q->Eof(); q->Next()) filtros.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString()});
  return filtros;
}

TFiltroRenderizado renderizarFiltro(const TFiltroUsuario& filtro, const core::TQueryBuilder& builder,
                                    const QStringList& respostas, const core::TDatabase& dicionario) {
  TFiltroRenderizado r;
  int proximaResposta = 0;
  for (size_t i = 0; i < filtro.condicoes.size(); ++i) {
    const TCondicaoFiltro& c = filtro.condicoes[i];
    const QString ref = referencia(c.tabela, c.campo, builder, dicionario);
    QString conector;
    if (i > 0 && c.conector == 0) conector = QStringLiteral("and ");
    if (i > 0 && c.conector == 1) conector = QStringLiteral("or ");
    const QString codigo = QString::fromLatin1(operador(c.operador).codigo);
    QString valor = c.valor;
    if (c.informado && codigo != u"C" && codigo != u"D")
      valor = proximaResposta < respostas.size() ? respostas[proximaResposta++] : QString();
    r.condicoes << conector + condicao(c, ref, valor);
  }
  for (const TOrdemFiltro& o : filtro.ordens) {
    const QString ref = referencia(o.tabela, o.campo, builder, dicionario);
    if (o.tipoOrdem == 0) r.ordens << ref + QStringLiteral(" asc");
    if (o.tipoOrdem == 1) r.ordens << ref + QStringLiteral(" desc");
  }
  r.limite = filtro.limite > 0 ? filtro.limite : 0;
  return r;
}

TResultadoFiltro aplicarFiltro(int idFiltro, core::TQueryBuilder& builder,
                               const TPedirValores& pedirValores) {
  TFiltroRenderizado r;
  try {
    const TFiltroUsuario filtro = lerFiltro(idFiltro);
    std::vector<TCondicaoFiltro> perguntas;
    for (const TCondicaoFiltro& c : filtro.condicoes)
      if (c.informado && c.operador != u"C" && c.operador != u"D") perguntas.push_back(c);
    QStringList respostas;
    if (!perguntas.empty()) {
      respostas = pedirValores ? pedirValores(perguntas) : QStringList();
      if (respostas.isEmpty()) return TResultadoFiltro::Cancelado;
    }
    const std::shared_ptr<const core::TDatabase> dicionario = core::dicionarioPublicado();
    if (!dicionario) falha();
    r = renderizarFiltro(filtro, builder, respostas, *dicionario);
  } catch (const core::EKelpoException& e) {
    core::mostrarMensagem(QString::fromUtf8(MSG_FALHA_FILTRO), QStringLiteral("Filtro"));
    return TResultadoFiltro::Falha;
  }
  for (const QString& c : r.condicoes) builder.addExtraWhere(c);
  for (const QString& o : r.ordens) builder.addExtraOrderBy(o);
  if (r.limite > 0) builder.setExtraLimit(r.limite);
  return TResultadoFiltro::Aplicado;
}

}  // namespace kelpo::ui
