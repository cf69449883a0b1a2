// The public-sector fields of people and movement types that the audit-court
// and pension-regime exports read.
#include "core/update/CorrecoesComuns.h"
#include "core/update/TCorrecoesPessoas.h"
#include "platform/db/Connection.h"

#include <utility>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

// The personnel acts in their 2017 coding.
const std::pair<const char*, const char*> kAtos2017[] = {
    {"02", "003"}, {"03", "004"}, {"04", "020"}, {"06", "041"}, {"07", "042"}, {"09", "062"}, {"10", "063"},
    {"11", "080"}, {"12", "006"}, {"13", "120"}, {"16", "101"}, {"17", "102"}, {"18", "069"}, {"21", "103"},
    {"25", "123"}, {"26", "065"}, {"27", "066"}, {"29", "141"}, {"30", "142"}, {"32", "022"}, {"33", "023"},
    {"35", "100"}, {"38", "043"}, {"39", "044"}, {"40", "104"}, {"41", "105"}, {"42", "106"}, {"43", "107"},
    {"44", "067"}, {"45", "008"}, {"46", "068"}, {"47", "140"}, {"48", "081"}, {"49", "082"}, {"50", "005"},
    {"51", "064"}, {"53", "083"}, {"54", "040"}, {"56", "088"}};

QString casosAtos(const QString& coluna) {
  QString casos = u"case %1"_s.arg(coluna);
  for (const auto& [ato, novo] : kAtos2017)
    casos += u" when '%1' then '%2'"_s.arg(QLatin1String(ato), QLatin1String(novo));
  return casos + u" end"_s;
}

QString listaAtos() {
  QStringList atos;
  for (const auto& par : kAtos2017) atos << u"'%1'"_s.arg(QLatin1String(par.first));
  return atos.join(u", "_s);
}

}  // namespace

void TCorrecoesPessoas::atualizarAtoPessoal(db::Connection& conexao, IProgressoAnalise*) {
  // One pass: a renumbered code is never mapped again within the run (and the
  // step is a conversion, so never in a later one).
  executarSe(conexao, {u"pessoas.pub_atopessoal"_s},
             uR"(
update pessoas set pub_atopessoal = case trim(pub_atopessoal)
  when '14' then '16' when '15' then '17' when '16' then '18' when '17' then '19' when '18' then '20'
  when '19' then '21' when '20' then '22' when '21' then '23' when '22' then '24' when '23' then '25'
  when '24' then '26' when '25' then '27' when '26' then '28' when '27' then '29' when '28' then '30'
  when '29' then '31' when '30' then '32' when '31' then '33' when '32' then '34' when '33' then '35'
  when '34' then '38' when '35' then '39' when '36' then '40' when '37' then '41' when '38' then '42'
  when '39' then '43' when '40' then '99' end
 where trim(pub_atopessoal) between '14' and '40' and length(trim(pub_atopessoal)) = 2)"_s,
             db::Params{});
}

void TCorrecoesPessoas::atualizarChaveSagres(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"fp_parametros_gerais.SagresChaveCodigo"_s},
             u"update fp_parametros_gerais set SagresChaveCodigo = '2'"_s, db::Params{});
}

void TCorrecoesPessoas::ajustarServidores(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"pessoas.pub_ind_provimento"_s},
      u"update pessoas set pub_ind_provimento = '1' where tipoPessoa = 'S' and pub_ind_provimento is null"_s,
      db::Params{});
  executarSe(
      conexao, {u"pessoas.pub_tipo_provimento"_s, u"pessoas.pub_formaIngressao"_s},
      u"update pessoas set pub_tipo_provimento = case when pub_formaIngressao in ('01', '02') then '1' "
      "when pub_formaIngressao = '05' then '2' else '9' end where tipoPessoa = 'S' and "
      "pub_tipo_provimento is null"_s,
      db::Params{});
}

void TCorrecoesPessoas::atualizarTipoVinculoSAGRES(db::Connection& conexao, IProgressoAnalise*) {
  const QString sql =
      uR"(
update %1 set pub_tipoVinculo = case
  when tipoPessoa = 'T' then '00' when tipoPessoa = 'P' then '01'
  when pub_formaIngressao in ('01', '03', '04') then '02' when pub_formaIngressao = '08' then '03'
  when pub_formaIngressao = '05' then '04' when pub_formaIngressao = '07' then '06'
  when pub_formaIngressao = '02' then '07' else '09' end
 where pub_tipoVinculo is null %2)"_s;
  executarSe(conexao, {u"pessoas.pub_tipoVinculo"_s}, sql.arg(u"pessoas"_s, QString()), db::Params{});
  executarSe(conexao, {u"hist_pessoas.pub_tipoVinculo"_s, u"hist_pessoas.hist_ano"_s},
             sql.arg(u"hist_pessoas"_s, u"and hist_ano = 2014"_s), db::Params{});
}

void TCorrecoesPessoas::atualizarNovosCamposSagres(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& t : {u"pessoas"_s, u"hist_pessoas"_s})
    executarSe(
        conexao, {t + u".pub_tipovinculo2017"_s},
        u"update %1 set pub_tipovinculo2017 = case pub_tipovinculo when '00' then '00' when '01' then '03' "
        "when '03' then '05' when '04' then '06' when '06' then '08' when '07' then '09' when '09' then "
        "'16' when '10' then '12' when '11' then '13' end where pub_tipovinculo in ('00', '01', '03', "
        "'04', '06', '07', '09', '10', '11')"_s.arg(t),
        db::Params{});
  for (const QString& t : {u"pessoas"_s, u"hist_pessoas"_s})
    executarSe(conexao, {t + u".pub_atopessoal2017"_s},
               u"update %1 set pub_atopessoal2017 = %2 where pub_atopessoal in (%3)"_s.arg(
                   t, casosAtos(u"pub_atopessoal"_s), listaAtos()),
               db::Params{});
  executarSe(
      conexao,
      {u"tabela_movimentacoes.pub_atoPessoalEntrada2017"_s,
       u"tabela_movimentacoes.pub_atoPessoalSaida2017"_s},
      u"update tabela_movimentacoes set pub_atoPessoalEntrada2017 = %1, pub_atoPessoalSaida2017 = %2"_s.arg(
          casosAtos(u"pub_atoPessoalEntrada"_s), casosAtos(u"pub_atoPessoalSaida"_s)),
      db::Params{});
}

void TCorrecoesPessoas::AtualizarTipoRegimeTrabalho(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_parametros_gerais.habilitar_aba_publico"_s})) return;
  const db::ResultSet r = conexao.Query(
      u"select trim(habilitar_aba_publico::text) from fp_parametros_gerais order by id limit 1"_s);
  if (r.rows.empty() || r.rows[0][0].toString() != u"1"_s) return;
  for (const QString& t : {u"hist_pessoas"_s, u"pessoas"_s})
    executarSe(conexao, {t + u".pub_tipoRegTrabalho"_s},
               u"update %1 set pub_tipoRegTrabalho = case when upper(trim(tipoPessoa)) = 'A' then '4' "
               "when trim(pub_formaIngressao) is null or trim(pub_formaIngressao) = '' then null "
               "when pub_formaIngressao = '02' then '1' when pub_formaIngressao in ('07', '10') then '2' "
               "when pub_formaIngressao = '08' then '3' else '0' end"_s.arg(t),
               db::Params{});
}

void TCorrecoesPessoas::AtualizarDadosHistoricosSIPREV(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao,
      {u"hist_cargos.tipoAcumulacao"_s, u"hist_cargos.tipoContagemTempoEspecial"_s,
       u"hist_cargos.dedicacaoExclusiva"_s},
      u"update hist_cargos set tipoAcumulacao = coalesce(tipoAcumulacao, '1'), tipoContagemTempoEspecial = "
      "coalesce(tipoContagemTempoEspecial, '1'), dedicacaoExclusiva = coalesce(dedicacaoExclusiva, '0') "
      "where tipoAcumulacao is null or tipoContagemTempoEspecial is null or dedicacaoExclusiva is null"_s,
      db::Params{});
}

}  // namespace kelpo::core
