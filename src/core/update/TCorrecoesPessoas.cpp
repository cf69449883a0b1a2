// eSocial data of people and of the event catalogue that the payroll steps
// of older versions left behind.
#include "core/update/TCorrecoesPessoas.h"

#include "core/base/CodigosSistema.h"
#include "core/update/CorrecoesComuns.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

void apontarEventos(db::Connection& conexao, const QString& tabela, const QStringList& eventos) {
  if (!existem(conexao, {u"esocial_eventos.tabela_kelpo"_s, u"esocial_versao.ativo"_s})) return;
  db::Params params{{u"tabela"_s, tabela}};
  std::vector<rtl::Variant> lista(eventos.begin(), eventos.end());
  params.setArray(u"eventos"_s, lista);
  conexao.Execute(
      u"update esocial_eventos set tabela_kelpo = :tabela where evento = any(:eventos) and id_versao in "
      "(select id from esocial_versao where ativo::text = '1')"_s,
      params);
}

}  // namespace

void TCorrecoesPessoas::ajustarTabelaEventosESocialCompetencias(db::Connection& conexao, IProgressoAnalise*) {
  apontarEventos(conexao, u"competencias_esocial"_s, {u"S-1295"_s, u"S-1298"_s, u"S-1299"_s, u"S-1280"_s});
}

void TCorrecoesPessoas::ajustarTabelaEventosESocialPessoas(db::Connection& conexao, IProgressoAnalise*) {
  apontarEventos(conexao, u"pessoas_processo_esocial"_s,
                 {u"S-1200"_s, u"S-1202"_s, u"S-1207"_s, u"S-1210"_s});
}

void TCorrecoesPessoas::remocaoTriggersBriudESocial(db::Connection& conexao, IProgressoAnalise*) {
  const db::ResultSet triggers = conexao.Query(
      u"select t.tgname from pg_catalog.pg_trigger t join pg_catalog.pg_class c on c.oid = t.tgrelid "
      "where c.relnamespace = current_schema()::regnamespace and not t.tgisinternal "
      "and upper(t.tgname) like 'TR%_BR%' and c.relname in ('hierarquias', 'ged_anexos', "
      "'ppra_modelo_impressao', 'pcmso_impressos', 'portal_configuracao', 'cand_curriculo', "
      "'esocial_versao_tabelas', 'esocial_impxml_logcab_arq', 'esocial_impxml_logdet_arq')"_s);
  for (const db::Row& t : triggers.rows)
    correcoes::tentar(conexao, [&] { correcoes::removerTrigger(conexao, t[0].toString()); });
}

void TCorrecoesPessoas::RetificarColaboradoresAfastados(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao,
               {u"pessoas_cadastro_ini_vinc.esocial_status"_s, u"pessoas_movimentacoes.esocial_status"_s,
                u"tabela_movimentacoes.codESocial"_s, u"esocial_protocolo"_s, u"pessoas.retificacao"_s}))
    return;
  QStringList enviadas;
  for (const QString& t : {u"s2200_0_v_2_4_01"_s, u"s2200_0_v_2_4_02"_s})
    if (existem(conexao, {t + u".dtIniAfast"_s}))
      enviadas << uR"(select p.chave_kelpo from esocial_protocolo p join %1 s on s.kelpo_id = p.id_esocial
  and s.kelpo_tabela = 'pessoas_cadastro_ini_vinc'
 where p.tabela_kelpo = 'pessoas_cadastro_ini_vinc' and p.protocolo is not null and p.recibo is not null
   and (p.codigo_retorno is null or p.codigo_retorno in ('101', '200', '201', '202'))
   and s.dtIniAfast is not null and p.chave_kelpo is not null)"_s.arg(t);
  const QString comAfastamento =
      enviadas.isEmpty() ? QString() : u"and pe.id::text not in (%1)"_s.arg(enviadas.join(u" union "_s));
  const db::ResultSet pessoas = conexao.Query(
      uR"(
select distinct pe.id, pe.sexo from pessoas pe
  join pessoas_movimentacoes m on m.idPessoa = pe.id and m.dataFinal is null and coalesce(m.esocial_status, 0) <= 0
  join tabela_movimentacoes t on t.codigo = m.codMovimentacao
  join hierarquias h on h.codigo = pe.codHierarquia and h.esocial_status > 5 and h.esocial_status <> 11
  left join pessoas_cadastro_ini_vinc v on v.id = pe.id
 where pe.inativo = '0'
   and ((pe.esocial_status > 0 and pe.esocial_status <> 11) or (v.esocial_status > 0 and v.esocial_status <> 11))
   and t.codESocial in ('01', '03', '05', '06', '07', '08', '10', '11', '12', '13', '14', '15', '16', '17', '18',
                        '19', '20', '21', '22', '23', '24', '25', '26', '27', '28', '29', '30', '31', '33', '34',
                        '35', '37') %1)"_s.arg(comAfastamento));
  for (const db::Row& p : pessoas.rows)
    correcoes::tentar(conexao, [&] {
      for (const rtl::Variant& sexo : {rtl::Variant(), p[1]})
        conexao.Execute(
            u"update pessoas set sexo = :sexo, origem_cadastro = :origem, retificacao = '1' "
            "where id = :id"_s,
            {{u"sexo"_s, sexo}, {u"origem"_s, ORIGEM_PROPRIA}, {u"id"_s, p[0]}});
    });
}

void TCorrecoesPessoas::atualizarDadosESocialColaborador(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas.tipoAdmissaoESocial"_s, u"pessoas.codCategoriaESocial"_s})) return;
  correcoes::semTriggers(conexao, u"pessoas"_s, {u"TR_PESSOAS_MANU_ARIUD"_s, u"TR_PESSOAS_SV_MANU_ARIUD"_s},
                         [&] {
                           conexao.Execute(
                               uR"(
update pessoas set
  tipoAdmissaoESocial = case when tipoAdmissao in ('1', '2') then '1' when tipoAdmissao = '5' then '4'
                             else tipoAdmissaoESocial end,
  codCategoriaESocial = case codCategoria when '01' then '101' when '02' then '202' when '07' then '103'
                             when '20' then '302' when '21' then '301' when '26' then '410'
                             else codCategoriaESocial end
 where inativo = '0' and tipoPessoa in ('F', 'S', 'T', 'P'))"_s,
                               db::Params{});
                         });
}

}  // namespace kelpo::core
