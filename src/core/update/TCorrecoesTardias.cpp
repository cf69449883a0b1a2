#include "core/update/TCorrecoesTardias.h"

#include "core/base/CodigosSistema.h"
#include "core/sync/TDBAnalyser.h"
#include "core/update/CargaPadrao.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;

// Where each source table's staging row keeps the validity dates it sent.
struct TValidadeTabela {
  const char* tabela;
  const char* inicio;
  const char* novaValidade;
  const char* inicioAlteracao;
  const char* chave;
};

constexpr TValidadeTabela kValidades[] = {
    {"cargos", "iniValid_Kelpo_3", "iniValid", "iniValid_Kelpo_1", "codigo"},
    {"funcoes", "iniValid_Kelpo_2", "iniValid", "iniValid_Kelpo_3", "codigo"},
    {"departamentos", "iniValid", "iniValid_Kelpo_2", "iniValid_Kelpo_1", "codigo"},
    {"estabelecimentos", "iniValid_Kelpo_3", "iniValid", "iniValid_Kelpo_2", "id"},
    {"hierarquias", "iniValid_Kelpo_2", "iniValid", "iniValid_Kelpo_3", "codigo"},
    {"horariotrabalho", "iniValid_Kelpo_3", "iniValid_Kelpo_2", "iniValid_Kelpo_1", "id"},
    {"fp_eventos", "iniValid_Kelpo_2", "iniValid", "iniValid_Kelpo_3", "codigo"},
    {"carreiras_publicas", "iniValid_Kelpo_2", "iniValid", "iniValid_Kelpo_1", "codigo"},
    {"tabela_processos_judiciais", "iniValid_Kelpo_3", "iniValid_Kelpo_1", "iniValid", "id"},
};

bool eSocialAtivo(db::Connection& conexao) {
  return correcoes::existem(conexao, {"esocial_versao"}) &&
         correcoes::haLinhas(conexao, u"select 1 from esocial_versao where trim(ativo::text) = '1'"_s);
}

// The rollout phase of the employer group the hierarchy belongs to; empty
// when the package or the hierarchy cannot tell.
QString faseHierarquia(db::Connection& conexao, const QString& hierarquia) {
  QString fase;
  correcoes::tentar(conexao, [&] {
    const db::ResultSet r = conexao.Query(
        u"select pck_kelpo_esocial.GetFaseHierarquia(substr(numInscricao, 1, 8)::varchar) from hierarquias "
        "where codigo = :c and coalesce(trim(numInscricao), '') <> ''"_s,
        {{u"c"_s, hierarquia}});
    if (!r.rows.empty() && !r.rows.front().at(0).isNull()) fase = r.rows.front().at(0).toString().trimmed();
  });
  return fase;
}

QString texto(const rtl::Variant& v) {
  return v.isNull() ? QString() : v.toString().trimmed();
}

void copiarValidadesTabela(db::Connection& conexao, const TValidadeTabela& v) {
  const QString tabela = QString::fromLatin1(v.tabela);
  const QString citada = correcoes::tabelaCitada(conexao, tabela);
  if (citada.isEmpty()) return;
  // Latest receipt last, so that it is the one that stays.
  const db::ResultSet protocolos = conexao.Query(
      uR"(
select p.tabela_esocial, p.id_esocial, p.codigoHierarquia_kelpo, trim(p.chave_kelpo)
  from esocial_protocolo p
 where lower(trim(p.tabela_kelpo)) = :tabela and p.recibo is not null
   and coalesce(p.tipo_informacao, '') <> 'EXC' and trim(p.codigo_retorno) in ('200', '201', '202')
   and exists (select 1 from )"_s +
          citada + uR"( t where trim(t.)"_s + QString::fromLatin1(v.chave) +
          uR"(::text) = trim(p.chave_kelpo))
 order by p.dt_hr_recibo nulls first, p.id)"_s,
      {{u"tabela"_s, tabela}});
  if (protocolos.rows.empty()) return;
  correcoes::semTriggers(conexao, tabela, [&] {
    for (const db::Row& p : protocolos.rows) {
      const QString staging = correcoes::tabelaCitada(conexao, texto(p[0]));
      if (staging.isEmpty()) continue;
      const QString fase = faseHierarquia(conexao, texto(p[2]));
      const QString sufixo = (fase.isEmpty() || fase == u"1"_s) ? QString() : fase;
      const QString colInicio = u"inicioValidade"_s + sufixo;
      const QString colNova = u"novaValidade"_s + sufixo;
      if (!colunaExiste(conexao, tabela, colInicio) || !colunaExiste(conexao, tabela, colNova)) continue;
      correcoes::tentar(conexao, [&] {
        const db::ResultSet s =
            conexao.Query(u"select %1::text, %2::text, %3::text from %4 where kelpo_id = :id"_s.arg(
                              QString::fromLatin1(v.inicio), QString::fromLatin1(v.novaValidade),
                              QString::fromLatin1(v.inicioAlteracao), staging),
                          {{u"id"_s, p[1]}});
        if (s.rows.empty()) return;
        const QString inicio = texto(s.rows.front()[0]);
        const QString nova = texto(s.rows.front()[1]);
        const QString alteracao = texto(s.rows.front()[2]);
        const QString vigente = !nova.isEmpty() ? nova : !alteracao.isEmpty() ? alteracao : inicio;
        conexao.Execute(u"update %1 set %2 = :inicio, %3 = :nova where trim(%4::text) = :chave"_s.arg(
                            citada, colInicio, colNova, QString::fromLatin1(v.chave)),
                        {{u"inicio"_s, vigente.isEmpty() ? rtl::Variant() : rtl::Variant(vigente)},
                         {u"nova"_s, nova.isEmpty() ? rtl::Variant() : rtl::Variant(nova)},
                         {u"chave"_s, texto(p[3])}});
      });
    }
  });
}

void movimentoAA(db::Connection& conexao, const QString& atribuicoes) {
  executarSe(conexao, {"tabela_movimentacoes"},
             u"update tabela_movimentacoes set "_s + atribuicoes + u" where codigo = 'AA'"_s);
}

}  // namespace

QString TCorrecoesTardias::GetChaveKelpo(const QString& tabela) {
  for (const TValidadeTabela& v : kValidades)
    if (tabela.compare(QLatin1String(v.tabela), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(v.chave);
  return {};
}

void TCorrecoesTardias::UpdateValidadeInicialEventos(db::Connection& conexao, IProgressoAnalise*) {
  if (!eSocialAtivo(conexao) || !correcoes::existem(conexao, {"esocial_protocolo"})) return;
  for (const TValidadeTabela& v : kValidades) copiarValidadesTabela(conexao, v);
}

void TCorrecoesTardias::CorrigirEnvioEventoS2306(db::Connection& conexao, IProgressoAnalise*) {
  if (!eSocialAtivo(conexao) || !correcoes::existem(conexao, {"pessoas"})) return;
  QStringList fontes;
  for (const char* t : {"S2306_0_v_2_4_01", "S2306_0_v_2_4_02"}) {
    const QString citada = correcoes::tabelaCitada(conexao, QString::fromLatin1(t));
    if (!citada.isEmpty()) fontes << u"select trim(kelpo_chave::text) from "_s + citada;
  }
  if (fontes.isEmpty()) return;
  const db::ResultSet pessoas =
      conexao.Query(u"select id, codCategoriaESocial from pessoas where id::text in ("_s +
                    fontes.join(u" union "_s) + u") order by id"_s);
  const QString sql =
      u"update pessoas set dataAlteracao = now(), codCategoriaESocial = :categoria, origem_cadastro = "
      ":origem, retificacao = 0 where id = :id"_s;
  for (const db::Row& p : pessoas.rows) {
    correcoes::tentar(conexao, [&] {
      conexao.Execute(sql,
                      {{u"categoria"_s, rtl::Variant()}, {u"origem"_s, ORIGEM_PROPRIA}, {u"id"_s, p[0]}});
      conexao.Execute(sql, {{u"categoria"_s, p[1]}, {u"origem"_s, ORIGEM_PROPRIA}, {u"id"_s, p[0]}});
    });
  }
}

void TCorrecoesTardias::CorrigirEventosMatriz(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"esocial_eventos"})) return;
  conexao.Execute(
      u"update esocial_eventos set prioridade = null, tabela_kelpo = null where upper(trim(evento)) = "
      "any(:eventos)"_s,
      db::Params{}.setArray(u"eventos"_s,
                            {"S-1060", "S-1200", "S-1202", "S-1207", "S-1210", "S-1250", "S-1260",
                             "S-1270", "S-1280", "S-1295", "S-1298", "S-1299", "S-1300", "S-2210",
                             "S-2220", "S-2240", "S-2241", "S-2260", "S-2298", "S-2400", "S-3000"}));
  conexao.Execute(
      uR"(
update esocial_eventos e set tabela_kelpo = v.tabela
  from (values ('S-2190', 'pessoas_pre_admissao'), ('S-2200', 'pessoas_cadastro_ini_vinc'),
               ('S-2205', 'pessoas_cadastro_alt_vinc'), ('S-2206', 'pessoas_contrato_alt_vinc'),
               ('S-2230', 'pessoas_movimentacoes'), ('S-2250', 'rescisoes_aviso'), ('S-2299', 'rescisoes'),
               ('S-2300', 'pessoas_cadastro_ini_sv'), ('S-2306', 'pessoas_contrato_alt_sv'),
               ('S-2399', 'terminoContratos')) v(evento, tabela)
 where upper(trim(e.evento)) = v.evento)"_s,
      db::Params{});
}

void TCorrecoesTardias::corrigirCodigoMunicipioExterior(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"tabela_municipios"})) return;
  // The keys that refer to the municipality code, with what re-creates them:
  // dropped and re-created in the step's transaction, so none is left off.
  const db::ResultSet chaves = conexao.Query(
      uR"(
select quote_ident(r.relname), quote_ident(k.conname), quote_ident(a.attname), pg_get_constraintdef(k.oid)
  from pg_catalog.pg_constraint k
  join pg_catalog.pg_class r on r.oid = k.conrelid
  join pg_catalog.pg_class m on m.oid = k.confrelid
  join pg_catalog.pg_attribute a on a.attrelid = k.conrelid and a.attnum = k.conkey[1]
  join pg_catalog.pg_attribute ma on ma.attrelid = k.confrelid and ma.attnum = k.confkey[1]
 where k.contype = 'f' and m.relname = 'tabela_municipios' and ma.attname = 'codigo'
   and array_length(k.conkey, 1) = 1 and m.relnamespace = current_schema()::regnamespace
 order by 1, 2)"_s);
  if (chaves.rows.empty()) return;
  for (const db::Row& k : chaves.rows)
    conexao.Execute(u"alter table %1 drop constraint %2"_s.arg(k[0].toString(), k[1].toString()));
  for (const db::Row& k : chaves.rows)
    conexao.Execute(
        u"update %1 set %2 = '999999' where %2 = '000000'"_s.arg(k[0].toString(), k[2].toString()),
        db::Params{});
  conexao.Execute(
      u"update tabela_municipios set nome = 'Exterior', nomeEspecial = 'EXTERIOR', codigo = '999999', "
      "codigoDV = '9999999' where trim(codigo) = '000000' and not exists (select 1 from tabela_municipios "
      "where codigo = '999999')"_s,
      db::Params{});
  for (const db::Row& k : chaves.rows)
    conexao.Execute(
        u"alter table %1 add constraint %2 %3"_s.arg(k[0].toString(), k[1].toString(), k[3].toString()));
}

void TCorrecoesTardias::InsertMovimetacao_MP936(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"tabela_movimentacoes"},
             uR"(
insert into tabela_movimentacoes (codigo, descricaoResumida, descricaoCompleta, codSituacao,
    remuEspecificaRestrita, caracteristica, caracSusp, codESocial, recebeValeTransporte, recebeValeRefeicao,
    codSefip, ausenciaProgramado, influenciaPonto, caracSusp_prazo, caracSusp_tipoPrazo)
select 'AA', 'Suspensão de contrato MP 936', 'Suspensão de contrato conforme MP 936', '03', 'S', 'A', '1',
       '37', '0', '0', 'Y', '1', '1', '0', 'D'
 where not exists (select 1 from tabela_movimentacoes where codigo = 'AA'))"_s);
}

void TCorrecoesTardias::UpdateMovimetacao_MP936(db::Connection& conexao, IProgressoAnalise*) {
  movimentoAA(
      conexao,
      u"descricaoResumida = 'Suspensão de contrato MP 936', descricaoCompleta = 'Suspensão de contrato "
      "conforme MP 936', influenciaPonto = '1', ausenciaProgramado = '1', caracSusp_prazo = '0', "
      "caracSusp_tipoPrazo = 'D'"_s);
}

void TCorrecoesTardias::UpdateMovimentacaoMP1045(db::Connection& conexao, IProgressoAnalise*) {
  movimentoAA(conexao,
              u"descricaoResumida = 'Suspensão contra. MP 936|1045', descricaoCompleta = 'Suspensão de "
              "contrato conforme MP 936 | MP 1045'"_s);
}

void TCorrecoesTardias::limparPortalColaborador(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"portal_colaborador_bloqueio"},
             u"delete from portal_colaborador_bloqueio where idPessoa = 0"_s);
}

void TCorrecoesTardias::removerTriggersHierDeptxEstab(db::Connection& conexao, IProgressoAnalise*) {
  for (const char* t :
       {"TR_DEPTO_ESTABELECIMENTO_BRIUD", "TR_HIER_ESTABELECIMENTO_ARIUD", "TR_HIER_ESTABELECIMENTO_ASIUD"})
    correcoes::tentar(conexao, [&] { correcoes::removerTrigger(conexao, QString::fromLatin1(t)); });
}

void TCorrecoesTardias::migracaoAbonoFamilia(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(1);
  // A band is in force from its competence to the month before the next
  // newer competence of the table.
  executarSe(conexao, {"tabela_rpps_vigencias", "tabela_salariofamilia", "tabela_rpps_abono_familia"},
             uR"(
with competencias as (
  select distinct ano, mes, ano * 100 + mes as comp from tabela_salariofamilia),
vigentes as (
  select c.comp, lead(c.comp) over (order by c.comp) as proxima from competencias c)
insert into tabela_rpps_abono_familia (idRppsVigencia, faixa, valor)
select distinct v.id, s.faixa, s.valor
  from tabela_rpps_vigencias v
  join vigentes g on v.ano * 100 + v.mes >= g.comp and (g.proxima is null or v.ano * 100 + v.mes < g.proxima)
  join tabela_salariofamilia s on s.ano * 100 + s.mes = g.comp
 where not exists (select 1 from tabela_rpps_abono_familia a
                    where a.idRppsVigencia = v.id and a.faixa = s.faixa and a.valor = s.valor))"_s);
  if (progresso) progresso->passo();
}

void TCorrecoesTardias::corrigirFormaIngressao(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"forma_ingressao"})) return;
  conexao.Execute(
      u"update forma_ingressao set nome = substr(trim(nome), 4) where trim(nome) ~ '^(0[1-9]|1[0-2])\\.'"_s,
      db::Params{});
  conexao.Execute(u"update forma_ingressao set nome = trim(nome) where nome <> trim(nome)"_s, db::Params{});
}

void TCorrecoesTardias::ajustarCodigoHierarquiaLotacao(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"lotacoes_tributarias"})) return;
  const db::ResultSet r =
      conexao.Query(u"select id from lotacoes_tributarias where length(codHierarquia) > 2 order by id"_s);
  for (const db::Row& l : r.rows)
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"update lotacoes_tributarias set codHierarquia = substr(codHierarquia, 1, 2) where id = "
          ":id"_s,
          {{u"id"_s, l[0]}});
    });
}

void TCorrecoesTardias::ajustarDadosOperacaoValidadeEventos(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"esocial_validadeEventos"},
             u"update esocial_validadeEventos set excluiresocial = '0', enviaresocial = '0' where "
             "excluiresocial = '1' or enviaresocial = '1'"_s);
}

void TCorrecoesTardias::remocaoColunasEnvioCalcESocial(db::Connection& conexao, IProgressoAnalise*) {
  for (const char* t : {"pessoas_processo_esocial", "rescisoes", "terminoContratos"}) {
    const QString citada = correcoes::tabelaCitada(conexao, QString::fromLatin1(t));
    if (citada.isEmpty()) continue;
    QStringList partes;
    for (const char* c :
         {"cpDescontada31", "cpDescontada32", "irDescontada31", "irDescontada32", "irDescontada33",
          "irDescontada34", "csDescontada11", "csDescontada12", "csDescontada21"})
      partes << u"drop column if exists "_s + QString::fromLatin1(c);
    correcoes::tentar(conexao,
                      [&] { conexao.Execute(u"alter table "_s + citada + u" "_s + partes.join(u", "_s)); });
  }
}

}  // namespace kelpo::core
