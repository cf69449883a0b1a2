#include "ui/reports/CondicaoSituacoes.h"

#include "core/dictionary/SqlLiteral.h"

namespace kelpo::ui::reports {

namespace {

QString data(const QDate& d) {
  return QStringLiteral("to_date('") + d.toString(QStringLiteral("ddMMyyyy")) +
         QStringLiteral("','ddmmyyyy')");
}

QString literais(const QStringList& valores) {
  QStringList r;
  for (const QString& v : valores) r << core::sqlLiteral(v);
  return r.join(QLatin1Char(','));
}

const QString kMovimentos = QStringLiteral(
    "select pm.idPessoa from pessoas_movimentacoes pm left join tabela_movimentacoes tm "
    "on tm.codigo = pm.codMovimentacao where ");
const QString kNaoContam = QStringLiteral("tm.caracteristica not in ( 'O', 'F', 'S', 'J', 'D' )");

}  // namespace

QString condicaoSituacoes(const TOpcoesSituacao& o) {
  const QString& a = o.aliasPessoas;
  const QString di = data(o.inicio);
  const QString df = data(o.fim);
  if (o.todasMarcadas) {
    if (!o.checarInativoMarcadoTodos) return {};
    return QStringLiteral("( %1.dataRescisao is null or %1.dataRescisao >= %2)").arg(a, di);
  }
  QString r = QStringLiteral("(");
  QString disjuncao;
  bool rescisao = false;
  QString rs;  // the termination situations
  for (const TSituacaoEscolhida& s : o.selecionadas) {
    const QString in = QLatin1Char('(') + literais(s.valores) + QLatin1Char(')');
    if (s.codigo == u"ATIVO") {
      QString sobrepoe =
          QStringLiteral("( pm.dataInicial <= %1 and ( pm.dataFinal is null or pm.dataFinal >= %2 ) )")
              .arg(df, di);
      if (o.apenasMaisRecente)
        sobrepoe = QStringLiteral("( ( pm.datafinal is null or pm.datafinal >= %1 ) and ").arg(df) +
                   sobrepoe + QStringLiteral(" )");
      r += a + QStringLiteral(".inativo = '0' and ") + a + QStringLiteral(".id not in( ") + kMovimentos +
           QStringLiteral("( pm.idPessoa = ") + a + QStringLiteral(".id and ") + kNaoContam +
           QStringLiteral(" and ") + sobrepoe + QStringLiteral(" ) ) or ");
      disjuncao += QStringLiteral(" ( tm.codSituacao in ") + in +
                   QStringLiteral(" and tm.caracteristica not in ( 'G', 'E' ) ) or ");
    } else if (s.codigo == u"FERIAS") {
      disjuncao += QStringLiteral(" ( tm.caracteristica in ( 'G', 'E' ) ) or ");
    } else if (s.codigo == u"RESCISAO") {
      disjuncao += QStringLiteral(" ( tm.caracteristica in ( 'R', 'T' ) ) or ");
      rescisao = true;
      rs = literais(s.valores);
    } else {
      disjuncao += QStringLiteral(" ( tm.codSituacao in ") + in + QStringLiteral(" ) or ");
    }
  }
  if (!disjuncao.isEmpty()) {
    r += a + QStringLiteral(".id in ( ") + kMovimentos + kNaoContam +
         QStringLiteral(" and ( pm.idPessoa = ") + a + QStringLiteral(".id and ");
    if (o.apenasMaisRecente)
      r += QStringLiteral("( ( pm.datafinal is null or pm.datafinal >= %1 ) and ").arg(df);
    r += QStringLiteral("( ( pm.datainicial >= %1 and pm.datafinal <= %2 ) or ").arg(di, df);
    if (!rescisao) {
      r += QStringLiteral("( pm.datainicial <= %1 and pm.datafinal is null ) or ").arg(df);
    } else {
      r += QStringLiteral(
               "( ( pm.datainicial <= %1 and pm.datafinal is null and %2tm.codSituacao in ( %3 ) ) or ")
               .arg(df, o.checarInativoMarcadoTodos ? QStringLiteral("not ") : QString(), rs);
      r += QStringLiteral(
               "( pm.datainicial >= %1 and pm.datainicial <= %2 and pm.datafinal is null and tm.codSituacao "
               "in "
               "( %3 ) ) ) or ")
               .arg(di, df, rs);
    }
    r += QStringLiteral("( pm.datainicial <= %1 and pm.datafinal >= %2 ) ) ").arg(df, di);
    if (o.apenasMaisRecente) r += QStringLiteral(" )");
    r += QStringLiteral(" and ( ") + disjuncao;
  }
  if (r == u"(") return {};
  r.chop(3);
  return r + QStringLiteral(") ) ) )");
}

}  // namespace kelpo::ui::reports
