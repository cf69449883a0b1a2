#include "ui/ponto/uFuncoesPontoBancoHoras.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace kelpo::ui::ponto {
namespace {

// The last union change of each person and day.
const QString kAlteracoes = QStringLiteral(
    "select pr_base.* from pessoas_registroAlteracao pr_base where pr_base.tipo = upper( 'S' )"
    " and pr_base.id = ( select max( pr_sub.id ) from pessoas_registroAlteracao pr_sub where pr_sub.tipo ="
    " pr_base.tipo and pr_sub.idPessoa = pr_base.idPessoa and pr_sub.dataAlteracao = pr_base.dataAlteracao "
    ")");

}  // namespace

QString getSQLSindicatosPessoas() {
  return QStringLiteral(
             "select r.idPessoa, coalesce( nullif( trim( r.valorAnterior ), '' ), '0' )::numeric as "
             "idSindicato,"
             " coalesce( ( select max( r2.dataAlteracao ) from ( %1 ) r2 where r2.idPessoa = r.idPessoa"
             "   and r2.dataAlteracao < r.dataAlteracao ), p.dataAdmissao ) as inicioSindicato,"
             " r.dataAlteracao - 1 as fimSindicato"
             " from ( %1 ) r left join pessoas p on p.id = r.idPessoa where r.tipo = upper( 'S' )"
             " union all"
             " select pe.id as idPessoa, pe.idSindicato, coalesce( ( select max( r3.dataAlteracao ) from ( "
             "%1 ) r3"
             "   where r3.idPessoa = pe.id ), pe.dataAdmissao ) as inicioSindicato, null::date as "
             "fimSindicato"
             " from pessoas pe")
      .arg(kAlteracoes);
}

std::unique_ptr<db::Query> getQueryBHAbertos(int pIdPessoa, rtl::TDateTime pDataInicio,
                                             rtl::TDateTime pDataFim) {
  QString sql = QStringLiteral(
                    "select p.idPessoa, p.inicioSindicato, p.fimSindicato, bc.* from pt_bancoshoras bc"
                    " left join ( %1 ) p on p.idSindicato = bc.idSindicato"
                    "  and bc.dataInicio <= coalesce( p.fimSindicato, coalesce( bc.dataFim, current_date ) )"
                    "  and ( bc.dataFim >= p.inicioSindicato or bc.dataFim is null )"
                    " where bc.status = upper( 'A' )")
                    .arg(getSQLSindicatosPessoas());
  db::Params params{{"ini", rtl::DateOf(pDataInicio)}, {"fim", rtl::DateOf(pDataFim)}};
  if (pIdPessoa > 0) {
    sql += QStringLiteral(" and p.idPessoa = :pIdPessoa");
    params.set(QStringLiteral("pIdPessoa"), pIdPessoa);
  }
  sql += QStringLiteral(
      " and bc.dataInicio <= :fim and coalesce( bc.dataFim, :fim ) >= :ini"
      " and p.inicioSindicato <= :fim and coalesce( p.fimSindicato, :fim ) >= :ini order by p.idPessoa");
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(sql);
  q->Parameters() = params;
  q->Open();
  return q;
}

bool temBancoHorasAberto(int idPessoa, rtl::TDateTime data) {
  const rtl::TDateTime dia = rtl::DateOf(data);
  auto q = getQueryBHAbertos(idPessoa, dia, dia);
  auto dataDe = [&](const char* campo) {
    return rtl::DateOf(q->FieldByName(QString::fromLatin1(campo)).AsDateTime());
  };
  for (q->First(); !q->Eof(); q->Next()) {
    const bool semFimSindicato = q->FieldByName(QStringLiteral("fimSindicato")).IsNull();
    const bool noSindicato =
        dataDe("inicioSindicato") <= dia && (semFimSindicato || dia <= dataDe("fimSindicato"));
    const bool semFimBanco = q->FieldByName(QStringLiteral("dataFim")).IsNull();
    const bool noBanco = dia >= dataDe("dataInicio") && (semFimBanco || dia <= dataDe("dataFim"));
    if (noSindicato && noBanco) return true;
  }
  return false;
}

rtl::Currency GetValorNominalBH(int idPessoa, rtl::Currency qtdMinutos) {
  try {
    const db::ResultSet r = core::getConnection().Query(
        QStringLiteral("select PCK_KELPO_PONTO.getValorNominalBH( :pIdPessoa, :pQtdMinutos )"),
        {{"pIdPessoa", idPessoa}, {"pQtdMinutos", qtdMinutos}});
    return r.rows.empty() || r.rows.front()[0].isNull() ? rtl::Currency() : r.rows.front()[0].toCurrency();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace kelpo::ui::ponto
