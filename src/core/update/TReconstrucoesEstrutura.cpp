// Data set aside before the schema synchroniser and put back after it, and
// database objects the declarations no longer hold.
#include "core/update/TReconstrucoesEstrutura.h"

#include "core/update/CorrecoesComuns.h"
#include "platform/db/Connection.h"

#include <tuple>
#include <utility>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::existem;

// Gives `tabela` an id filled from a sequence of its own, where it has none.
void criarId(db::Connection& conexao, const QString& tabela) {
  if (!existem(conexao, {tabela}) || existem(conexao, {tabela + u".id"_s})) return;
  conexao.Execute(u"create sequence if not exists sq_%1 start 1 increment 1"_s.arg(tabela));
  conexao.Execute(u"alter table %1 add id numeric(15)"_s.arg(tabela));
  conexao.Execute(u"update %1 set id = nextval('sq_%1')"_s.arg(tabela), db::Params{});
}

void removerTabela(db::Connection& conexao, const QString& tabela) {
  if (existem(conexao, {tabela})) conexao.Execute(u"drop table %1"_s.arg(tabela));
}

const char* const kProcessosEventos[][2] = {{"tipoProcContribSindical", "numProcContribSindical"},
                                            {"tipoProcFGTS", "numProcFGTS"},
                                            {"tipoProcIRRF", "numProcIRRF"},
                                            {"tipoProcPrevSocial", "numProcPrevSocial"}};
const char* const kIdsEventos[] = {"idProcContribSindical", "idProcFGTS", "idProcIRRF", "idProcPrevSocial"};

// The side table of each register of workers without employment link.
const std::pair<const char*, const char*> kSemVinculo[] = {
    {"pessoas_semvinvulo_aux", "pessoas_cadastro_ini_sv"},
    {"pessoas_semvinvulo_alt_aux", "pessoas_contrato_alt_sv"}};
const char* const kColunasSemVinculo[] = {"numeroLogra_InstEnsino", "codMunicipio_InstEnsino",
                                          "numeroLogra_AgeIntegracao", "codMunicipio_AgeIntegracao"};

}  // namespace

void TReconstrucoesEstrutura::adicionarIdTabelaSalarioVariavel(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_salario_variavel"_s}) || existem(conexao, {u"fp_salario_variavel.id"_s}))
    return;
  criarId(conexao, u"fp_salario_variavel"_s);
  if (existem(conexao, {u"hist_fp_salario_variavel"_s}) &&
      !existem(conexao, {u"hist_fp_salario_variavel.id"_s})) {
    conexao.Execute(u"alter table hist_fp_salario_variavel add id numeric(15)"_s);
    conexao.Execute(
        u"update hist_fp_salario_variavel h set id = (select min(s.id) from fp_salario_variavel s "
        "where s.evento = h.evento)"_s,
        db::Params{});
    conexao.Execute(u"delete from hist_fp_salario_variavel where id is null"_s, db::Params{});
  }
  for (const QString& t : {u"fp_salario_variavel_cargos"_s, u"fp_salario_variavel_funcoes"_s}) {
    if (!existem(conexao, {t + u".codEvento"_s}) || existem(conexao, {t + u".idSalarioVariavel"_s})) continue;
    conexao.Execute(u"alter table %1 add idSalarioVariavel numeric(15)"_s.arg(t));
    conexao.Execute(
        u"update %1 x set idSalarioVariavel = (select min(s.id) from fp_salario_variavel s where "
        "s.evento = x.codEvento)"_s.arg(t),
        db::Params{});
  }
}

void TReconstrucoesEstrutura::criarIdNasTabelasPlanejamento(db::Connection& conexao, IProgressoAnalise*) {
  criarId(conexao, u"ferias_planejamento"_s);
  criarId(conexao, u"recessos_planejamento"_s);
}

void TReconstrucoesEstrutura::ajustarCampoDescricaoMP936(db::Connection& conexao, IProgressoAnalise*) {
  // A text of the old large-object kind goes; the synchroniser creates it with its declared type.
  const bool antigo = !conexao
                           .Query(
                               u"select 1 from information_schema.columns where table_schema = "
                               "current_schema() and table_name = 'fp_lote_mp936' and column_name = "
                               "'descalteracao' and data_type in ('oid', 'bytea')"_s)
                           .rows.empty();
  if (antigo) conexao.Execute(u"alter table fp_lote_mp936 drop column descalteracao"_s);
}

void TReconstrucoesEstrutura::ajustarCampoCargaHorariaMP936(db::Connection& conexao, IProgressoAnalise*) {
  // With temp1 still there, an earlier first half waits for its second half.
  if (!existem(conexao,
               {u"fp_lote_itens_mp936.cargaHorariaAnterior"_s, u"fp_lote_itens_mp936.cargaHorariaNova"_s}) ||
      existem(conexao, {u"fp_lote_itens_mp936.temp1"_s}))
    return;
  conexao.Execute(u"alter table fp_lote_itens_mp936 add temp1 numeric(10,2), add temp2 numeric(10,2)"_s);
  conexao.Execute(
      u"update fp_lote_itens_mp936 set temp1 = cargaHorariaAnterior, temp2 = cargaHorariaNova, "
      "cargaHorariaAnterior = null, cargaHorariaNova = null"_s,
      db::Params{});
}

void TReconstrucoesEstrutura::ajustarCampoCargaHoraria_2_MP936(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_lote_itens_mp936.temp1"_s, u"fp_lote_itens_mp936.temp2"_s})) return;
  conexao.Execute(u"update fp_lote_itens_mp936 set cargaHorariaAnterior = temp1, cargaHorariaNova = temp2"_s,
                  db::Params{});
  conexao.Execute(u"alter table fp_lote_itens_mp936 drop column temp1, drop column temp2"_s);
}

void TReconstrucoesEstrutura::UpdateItensMP936(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"fp_lote_itens_mp936.retornado"_s, u"fp_lote_mp936.aplicado"_s,
                         u"fp_lote_mp936.dataAlteracao"_s}))
    return;
  conexao.Execute(
      uR"(
update fp_lote_itens_mp936 i set dataInicio = l.dataAlteracao,
       cancelado = coalesce(i.cancelado, 0),
       retornado = case when i.retornado is not null then i.retornado when l.aplicado = '2' then 1 else 0 end
  from fp_lote_mp936 l where l.id = i.idLoteMP936)"_s,
      db::Params{});
}

void TReconstrucoesEstrutura::reestruturarTabelaLogComprovantes(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"log_emissao_comprovantes"_s})) return;
  correcoes::semTriggers(conexao, u"log_emissao_comprovantes"_s, {u"tr_log_emissao_comprova_BRIUD"_s}, [&] {
    conexao.Execute(
        u"delete from log_emissao_comprovantes l where l.id < (select max(m.id) from "
        "log_emissao_comprovantes m where m.idPessoa is not distinct from l.idPessoa and m.rotina is "
        "not distinct from l.rotina and m.chave is not distinct from l.chave)"_s,
        db::Params{});
  });
}

void TReconstrucoesEstrutura::RemoverTriggersPessoasMovimentacoes(db::Connection& conexao,
                                                                  IProgressoAnalise*) {
  for (const QString& t :
       {u"TR_MOVIMENTACOES_PESS_ESPELHO"_s, u"TR_PESSOAS_AFASTAMENTO"_s, u"TR_MOVIMENTACOES"_s})
    if (!correcoes::trigger(conexao, t, u"pessoas_movimentacoes"_s).isEmpty())
      correcoes::removerTrigger(conexao, t);
}

void TReconstrucoesEstrutura::AtualizaTabelaProcessosJudiciaisPreUpdate(db::Connection& conexao,
                                                                        IProgressoAnalise*) {
  // Only the old shape, without identifiers, is set aside.
  if (!existem(conexao, {u"tabela_processos_judiciais"_s}) ||
      existem(conexao, {u"tabela_processos_judiciais.id"_s}))
    return;
  removerTabela(conexao, u"kelpo_13626_procjud"_s);
  conexao.Execute(u"create table kelpo_13626_procjud as select * from tabela_processos_judiciais"_s);

  // The hierarchies' RAT and FAP processes, with the hierarchy, so that the
  // second half points each hierarchy at its re-inserted process.
  const bool rat = existem(conexao, {u"hierarquias.tipoProcRat"_s, u"hierarquias.numProcRat"_s});
  const bool fap = existem(conexao, {u"hierarquias.tipoProcFAP"_s, u"hierarquias.numProcFAP"_s});
  if ((rat || fap) && !existem(conexao, {u"kelpo_13626_hierarquias"_s})) {
    QStringList colunas{u"codigo"_s};
    QStringList condicoes;
    if (rat) {
      colunas << u"tipoProcRat"_s << u"numProcRat"_s;
      condicoes << u"(trim(tipoProcRat) <> '' and trim(numProcRat) <> '')"_s;
    }
    if (fap) {
      colunas << u"tipoProcFAP"_s << u"numProcFAP"_s;
      condicoes << u"(trim(tipoProcFAP) <> '' and trim(numProcFAP) <> '')"_s;
    }
    conexao.Execute(u"create table kelpo_13626_hierarquias as select %1 from hierarquias where %2"_s.arg(
        colunas.join(u", "_s), condicoes.join(u" or "_s)));
    QStringList limpar;
    if (rat) limpar << u"tipoProcRat = null, numProcRat = null"_s;
    if (fap) limpar << u"tipoProcFAP = null, numProcFAP = null"_s;
    conexao.Execute(
        u"update hierarquias set %1 where %2"_s.arg(limpar.join(u", "_s), condicoes.join(u" or "_s)),
        db::Params{});
  }
  if (existem(conexao, {u"pessoas.processoJudicial"_s})) {
    removerTabela(conexao, u"kelpo_13626_pessoas"_s);
    conexao.Execute(
        u"create table kelpo_13626_pessoas as select id, processoJudicial from pessoas where "
        "trim(processoJudicial) <> ''"_s);
    conexao.Execute(u"update pessoas set processoJudicial = null where trim(processoJudicial) <> ''"_s,
                    db::Params{});
  }
  QStringList colunasEventos;
  QStringList algum;
  for (const auto& par : kProcessosEventos) {
    colunasEventos << QString::fromLatin1(par[0]) << QString::fromLatin1(par[1]);
    algum << u"(trim(%1) <> '' and trim(%2) <> '')"_s.arg(QLatin1String(par[0]), QLatin1String(par[1]));
  }
  QStringList exigidas;
  for (const QString& c : colunasEventos) exigidas << u"fp_eventos."_s + c;
  if (existem(conexao, exigidas)) {
    removerTabela(conexao, u"kelpo_13626_eventos"_s);
    conexao.Execute(u"create table kelpo_13626_eventos as select codigo, %1 from fp_eventos where %2"_s.arg(
        colunasEventos.join(u", "_s), algum.join(u" or "_s)));
    QStringList limpar;
    for (const QString& c : colunasEventos) limpar << c + u" = null"_s;
    conexao.Execute(u"update fp_eventos set %1 where %2"_s.arg(limpar.join(u", "_s), algum.join(u" or "_s)),
                    db::Params{});
    conexao.Execute(u"delete from tabela_processos_judiciais"_s, db::Params{});
  }
}

void TReconstrucoesEstrutura::AtualizaTabelaProcessosJudiciaisPosUpdate(db::Connection& conexao,
                                                                        IProgressoAnalise*) {
  if (!existem(conexao, {u"kelpo_13626_procjud"_s, u"tabela_processos_judiciais.id"_s})) return;
  conexao.Execute(
      u"insert into tabela_processos_judiciais (tipoProcesso, numProcesso, indDecisao, dataDecisao, "
      u"indDeposito, "
      "idVara, codMunicipio, ufVara, indAutoria, codHierarquiaMatriz) select tipoProcesso, numProcesso, "
      "indDecisao, dataDecisao, indDeposito, idVara, codMunicipio, ufVara, indAutoria, codHierarquiaMatriz "
      "from kelpo_13626_procjud"_s,
      db::Params{});
  const QString processo =
      u"(select min(j.id) from tabela_processos_judiciais j where j.tipoProcesso = %1 and j.numProcesso = %2)"_s;
  if (existem(conexao, {u"kelpo_13626_pessoas"_s, u"pessoas.idProcessoJudicial"_s}))
    conexao.Execute(
        u"update pessoas pe set idProcessoJudicial = %1 from kelpo_13626_pessoas k where k.id = pe.id"_s.arg(
            processo.arg(u"'J'"_s, u"k.processoJudicial"_s)),
        db::Params{});
  if (existem(conexao, {u"kelpo_13626_eventos"_s})) {
    QStringList atribuicoes;
    for (int i = 0; i < 4; ++i)
      if (existem(conexao, {u"fp_eventos."_s + QLatin1String(kIdsEventos[i])}))
        atribuicoes << u"%1 = %2"_s.arg(QLatin1String(kIdsEventos[i]),
                                        processo.arg(u"k."_s + QLatin1String(kProcessosEventos[i][0]),
                                                     u"k."_s + QLatin1String(kProcessosEventos[i][1])));
    if (!atribuicoes.isEmpty())
      conexao.Execute(
          u"update fp_eventos e set %1 from kelpo_13626_eventos k where k.codigo = e.codigo"_s.arg(
              atribuicoes.join(u", "_s)),
          db::Params{});
  }
  // The hierarchies get back their RAT and FAP processes, now by identifier.
  if (existem(conexao, {u"kelpo_13626_hierarquias.codigo"_s})) {
    for (const auto& [coluna, tipo, numero] :
         {std::tuple{u"idProcessoRAT"_s, u"tipoProcRat"_s, u"numProcRat"_s},
          std::tuple{u"idProcessoFAP"_s, u"tipoProcFAP"_s, u"numProcFAP"_s}})
      if (existem(conexao, {u"hierarquias."_s + coluna, u"kelpo_13626_hierarquias."_s + tipo}))
        conexao.Execute(
            u"update hierarquias h set %1 = %2 from kelpo_13626_hierarquias k where k.codigo = h.codigo "
            "and trim(k.%3) <> '' and trim(k.%4) <> ''"_s.arg(
                coluna, processo.arg(u"trim(k."_s + tipo + u")"_s, u"trim(k."_s + numero + u")"_s), tipo,
                numero),
            db::Params{});
  }
  removerTabela(conexao, u"kelpo_13626_eventos"_s);
  removerTabela(conexao, u"kelpo_13626_pessoas"_s);
  removerTabela(conexao, u"kelpo_13626_procjud"_s);
}

void TReconstrucoesEstrutura::TruncarTabelaMediasSV(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"medias_salario_variavel"_s})) return;
  conexao.Execute(u"drop table medias_salario_variavel"_s);
  for (const QString& t : {u"ferias"_s, u"rescisoes"_s})
    correcoes::executarSe(conexao, {t + u".mediaGravada"_s},
                          u"update %1 set mediaGravada = '0' where mediaGravada = '1'"_s.arg(t),
                          db::Params{});
}

void TReconstrucoesEstrutura::excluirObjetosObsoletos(db::Connection& conexao, IProgressoAnalise*) {
  for (const char* t :
       {"TR_PES_SV_ALT_CONT020500_ARIUD", "TR_PES_SV_ALT_CONT020500_BRIU", "TR_PES_CADASTRO_AL020500_ARIUD",
        "TR_PES_CADASTRO_AL020500_BRIU", "TR_PESSOAS_SEM_VIN020500_ARIUD", "TR_PESSOAS_SEM_VIN020500_BRIU",
        "TR_PESS_DEP_INC_SV020500_ARIUD", "TR_PESS_DEP_ALT020500_ARIUD", "TR_PESSOAS_SV_MANU_ARIUD",
        "TR_CONTRATO_SV_MANU_ARIUD", "TR_DEPENDENTE_SV_MANU_ARIUD"})
    correcoes::removerTrigger(conexao, QString::fromLatin1(t));
  for (const char* t : {"S2241_6_0_V_2_4_01", "S2241_5_0_V_2_4_01", "S2241_4_1_0_V_2_4_01",
                        "S2241_4_0_V_2_4_01", "S2241_3_1_0_V_2_4_01", "S2241_3_0_V_2_4_01",
                        "S2241_2_1_0_V_2_4_01", "S2241_2_0_V_2_4_01", "S2241_1_1_0_V_2_4_01",
                        "S2241_1_0_V_2_4_01", "S2241_0_V_2_4_01", "S2400_0_V_2_4_01", "S2400_0_V_2_4_02"})
    if (existem(conexao, {QString::fromLatin1(t)}))
      conexao.Execute(u"drop table %1 cascade"_s.arg(QString::fromLatin1(t).toLower()));
}

void TReconstrucoesEstrutura::dropEspelhoAfastamentos(db::Connection& conexao, IProgressoAnalise*) {
  correcoes::removerTrigger(conexao, u"tr_pessoas_sv_manu_ariud"_s);
  correcoes::removerTrigger(conexao, u"tr_pes_movimentacoes"_s);
  removerTabela(conexao, u"pessoas_movimentacoes_espelho"_s);
}

void TReconstrucoesEstrutura::eliminarTriggerCessao(db::Connection& conexao, IProgressoAnalise*) {
  // Only while the cession trigger is still there: its open movements went with it.
  if (correcoes::trigger(conexao, u"tr_cessao_movimento_asiud"_s).isEmpty()) return;
  correcoes::removerTrigger(conexao, u"tr_cessao_movimento_asiud"_s);
  correcoes::executarSe(
      conexao, {u"pessoas_movimentacoes.idCessao"_s},
      u"delete from pessoas_movimentacoes where idCessao is not null and dataFinal is null"_s, db::Params{});
}

void TReconstrucoesEstrutura::ClonaTabelaPessoasSemVinculo(db::Connection& conexao, bool& copiou) {
  copiou = false;
  QStringList colunas;
  for (const char* c : kColunasSemVinculo) colunas << QString::fromLatin1(c);
  for (const auto& [auxiliar, principal] : kSemVinculo) {
    const QString lado = QString::fromLatin1(auxiliar);
    const QString tabela = QString::fromLatin1(principal);
    // Only the register still holding its columns has something to set aside.
    if (existem(conexao, {lado}) || !existem(conexao, {tabela})) continue;
    copiou = true;
    conexao.Execute(u"create table %1 as select id, %2 from %3"_s.arg(lado, colunas.join(u", "_s), tabela));
    QStringList remover;
    for (const QString& c : colunas) remover << u"drop column "_s + c;
    conexao.Execute(u"alter table %1 %2"_s.arg(tabela, remover.join(u", "_s)));
  }
}

void TReconstrucoesEstrutura::CorrecaoEstruturaTabelaPessoasSemvinculo(db::Connection& conexao, bool copiou) {
  if (!copiou) return;
  for (const auto& [auxiliar, principal] : kSemVinculo) {
    const QString lado = QString::fromLatin1(auxiliar);
    const QString tabela = QString::fromLatin1(principal);
    QStringList exigidas{lado};
    QStringList atribuicoes;
    for (const char* c : kColunasSemVinculo) {
      exigidas << tabela + u'.' + QLatin1String(c);
      atribuicoes << u"%1 = (select trim(a.%1::text) from %2 a where a.id = t.id)"_s.arg(QLatin1String(c),
                                                                                         lado);
    }
    if (!existem(conexao, exigidas)) continue;
    correcoes::semTriggers(conexao, tabela, {}, [&] {
      conexao.Execute(u"update %1 t set %2"_s.arg(tabela, atribuicoes.join(u", "_s)), db::Params{});
    });
  }
}

}  // namespace kelpo::core
