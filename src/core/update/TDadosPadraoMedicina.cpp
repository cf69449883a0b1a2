#include "core/update/TDadosPadraoMedicina.h"

#include "platform/db/Connection.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;

namespace {

bool todasExistem(db::Connection& conexao, std::initializer_list<QString> tabelas) {
  for (const QString& t : tabelas)
    if (!tabelaExiste(conexao, t)) return false;
  return true;
}

bool colunaTexto(db::Connection& conexao, const QString& tabela, const QString& coluna) {
  const db::ResultSet r = conexao.Query(
      u"select t.typcategory = 'S' from pg_catalog.pg_attribute a join pg_catalog.pg_class c on c.oid = "
      "a.attrelid join pg_catalog.pg_type t on t.oid = a.atttypid where c.relnamespace = "
      "current_schema()::regnamespace and c.relname = lower(:t) and a.attname = lower(:c) and a.attnum > 0 "
      "and not a.attisdropped"_s,
      {{u"t"_s, tabela}, {u"c"_s, coluna}});
  return !r.rows.empty() && r.rows[0][0].toBool();
}

// A body-part code as the new table keeps it: nine characters, the last
// nine of a longer one, zeros on the left of a shorter one.
QString codigoParte(const QString& expressao) {
  return u"lpad(case when length(trim(%1)) > 9 then right(trim(%1), 9) else trim(%1) end, 9, '0')"_s.arg(
      expressao);
}

}  // namespace

void TDadosPadraoMedicina::insCodMovSuplNaoSuplEmpregador(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"smt_parametros"_s)) return;
  conexao.Execute(
      u"update smt_parametros set cipa_codMov_empregador = cipa_codMovimentacao, "
      "cipa_codMov_supl_empregador = cipa_codMovimentacao_suplente"_s);
}

void TDadosPadraoMedicina::inserirAlmoxarifadoDefault(db::Connection& conexao, IProgressoAnalise*) {
  carregarPadrao(conexao, {.tabela = u"smt_almoxarifados"_s,
                           .colunas = {u"codigo"_s, u"descricao"_s},
                           .linhas = {{u"001"_s, u"Almoxarifado geral"_s}}});
}

void TDadosPadraoMedicina::inserirEPIxAlmoxarifado(db::Connection& conexao, IProgressoAnalise*) {
  if (!todasExistem(conexao, {u"epi_itens"_s, u"epi_itens_saldos"_s, u"epi_movimentacao"_s})) return;
  if (contarLinhas(conexao, u"epi_itens"_s) == 0) return;
  // The item's identifier is written zero-padded where the balance keeps it
  // as text; a number column takes it as it is. Either way a balance that
  // is there already is found.
  const QString idEpi =
      colunaTexto(conexao, u"epi_itens_saldos"_s, u"idEpi"_s) ? u"lpad(i.id::text, 3, '0')"_s : u"i.id"_s;
  conexao.Execute(
      u"insert into epi_itens_saldos (idEpi, codAlmoxarifado, valor, quantidade) "
      "select %1, '001', coalesce(nullif(trim(replace(i.valor::text, ',', '.')), '')::numeric, 0), "
      "coalesce(nullif(trim(i.quantidade::text), '')::numeric, 0) from epi_itens i "
      "where not exists (select 1 from epi_itens_saldos s where s.codAlmoxarifado = '001' "
      "and ltrim(trim(s.idEpi::text), '0') = ltrim(i.id::text, '0')) order by i.id"_s.arg(idEpi));
  conexao.Execute(u"update epi_movimentacao set codAlmoxarifado = '001'"_s);
}

void TDadosPadraoMedicina::atualizaTipoExame(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"smt_tabela_exames"_s)) return;
  conexao.Execute(
      u"update smt_tabela_exames set tipo = 'C' where lower(nome) like '%clínic%' and tipo is distinct "
      "from 'C'"_s);
  conexao.Execute(
      u"update smt_tabela_exames set tipo = 'A' where lower(nome) like '%audio%' and tipo is distinct from "
      "'A'"_s);
}

void TDadosPadraoMedicina::inserirGCIFixo(db::Connection& conexao, IProgressoAnalise*) {
  carregarPadrao(conexao, dadosmedicina::funcoes());
  carregarPadrao(conexao, dadosmedicina::exames());
  carregarPadrao(conexao, dadosmedicina::riscos());
}

void TDadosPadraoMedicina::atualizarIMC(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"smt_exames_clinicos"_s)) return;
  // Both from the old values: the index uses the height in metres.
  conexao.Execute(
      u"update smt_exames_clinicos set altura = altura / 100, "
      "imc = peso / ((altura / 100) * (altura / 100)) where altura >= 3"_s);
}

void TDadosPadraoMedicina::AtualizaPartesCorpoAtingidasPre(db::Connection& conexao, IProgressoAnalise*) {
  if (!todasExistem(conexao, {u"smt_cat"_s, u"smt_tabela_partesCorpo"_s}) ||
      !colunaExiste(conexao, u"smt_cat"_s, u"codParteAtingida"_s))
    return;
  conexao.Execute(u"create table kelpo_13058_partes as select * from smt_tabela_partesCorpo"_s);
  conexao.Execute(
      u"create table kelpo_13058_cat as select id, codParteAtingida from smt_cat "
      "where trim(coalesce(codParteAtingida, '')) <> ''"_s);
  conexao.Execute(u"update smt_cat set codParteAtingida = null"_s);
  conexao.Execute(u"delete from smt_tabela_partesCorpo"_s);
}

void TDadosPadraoMedicina::AtualizaRegistrosAcidente(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"smt_cat"_s)) return;
  conexao.Execute(
      u"update smt_cat set aposentado = coalesce(aposentado, 'N'), afastamento = coalesce(afastamento, "
      "'N'), morte = coalesce(morte, 'N'), registroPolicial = coalesce(registroPolicial, 'N'), "
      "emitenteCat = case emitenteCat when '5' then '9' when '4' then case when morte = '1' then '6' "
      "else '5' end when '3' then '8' when '2' then '3' else emitenteCat end"_s);
  if (todasExistem(conexao, {u"pessoas"_s, u"hierarquias"_s}))
    conexao.Execute(
        u"update smt_cat c set areaAcidente = case when upper(c.areaAcidente) = 'R' then '4' "
        "when upper(c.areaAcidente) = 'U' then case when coalesce(trim(c.acidente_cnpj), '') <> '' and "
        "c.acidente_cnpj is distinct from (select h.numInscricao from pessoas p join hierarquias h on "
        "h.codigo = p.codHierarquia where p.id = c.idPessoa limit 1) then '2' else '1' end "
        "else c.areaAcidente end where trim(coalesce(c.areaAcidente, '')) <> ''"_s);
  if (colunaExiste(conexao, u"smt_cat"_s, u"idFonteGeradora"_s) &&
      tabelaExiste(conexao, u"smt_cat_agentes_causadores"_s)) {
    conexao.Execute(
        u"insert into smt_cat_agentes_causadores (idCat, idAgenteCausador) select c.id, c.idFonteGeradora "
        "from smt_cat c where c.idFonteGeradora is not null and not exists (select 1 from "
        "smt_cat_agentes_causadores a where a.idCat = c.id and a.idAgenteCausador = c.idFonteGeradora) "
        "order by c.id"_s);
    conexao.Execute(u"update smt_cat set idFonteGeradora = null"_s);
    conexao.Execute(u"alter table smt_cat drop column idFonteGeradora"_s);
  }
}

void TDadosPadraoMedicina::AtualizaPartesCorpoAtingidasPos(db::Connection& conexao, IProgressoAnalise*) {
  if (!colunaExiste(conexao, u"smt_cat"_s, u"codParteAtingida"_s) ||
      !todasExistem(conexao, {u"kelpo_13058_partes"_s, u"kelpo_13058_cat"_s, u"smt_tabela_partesCorpo"_s,
                              u"smt_cat_partes_atingidas"_s}))
    return;
  // A code the table holds already (or a second saved part with the same
  // code) is not written twice.
  conexao.Execute(
      u"insert into smt_tabela_partesCorpo (codigo, nome) select distinct on (%1) %1, nome "
      "from kelpo_13058_partes k where not exists (select 1 from smt_tabela_partesCorpo p where p.codigo = "
      "%1) order by %1, codigo"_s.arg(codigoParte(u"k.codigo"_s)));
  conexao.Execute(
      u"insert into smt_cat_partes_atingidas (idCat, idParteAtingida, lateralidade) "
      "select k.id, p.id, '0' from kelpo_13058_cat k join lateral (select min(id) as id from "
      "smt_tabela_partesCorpo where codigo = %1) p on p.id is not null "
      "where not exists (select 1 from smt_cat_partes_atingidas a where a.idCat = k.id and "
      "a.idParteAtingida = p.id) order by k.id"_s.arg(codigoParte(u"k.codParteAtingida"_s)));
  conexao.Execute(u"drop table kelpo_13058_partes"_s);
  conexao.Execute(u"drop table kelpo_13058_cat"_s);
  conexao.Execute(u"alter table smt_cat drop column codParteAtingida"_s);
}

void TDadosPadraoMedicina::ajusteNT03_SST(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& tabela : {u"condicoes_agentes_epi"_s, u"S2240_1_1_0_V_S_1_0_00"_s})
    if (colunaExiste(conexao, tabela, u"eficEpi"_s))
      conexao.Execute(u"alter table %1 drop column eficEpi"_s.arg(tabela));
}

}  // namespace kelpo::core
