#include "core/update/TObjetosESocialObsoletos.h"

#include "core/sync/TDBAnalyser.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::removerTrigger;
using correcoes::removerTriggersComo;

// The tables of the schema whose lower-case names match, quoted, in the
// order given.
QStringList tabelasOnde(db::Connection& conexao, const QString& condicao, const QString& ordem) {
  const db::ResultSet r = conexao.Query(
      u"select quote_ident(relname) from pg_catalog.pg_class where relkind in ('r', 'p') and relnamespace = "
      "current_schema()::regnamespace and "_s +
      condicao + u" order by "_s + ordem);
  QStringList nomes;
  for (const db::Row& l : r.rows) nomes << l[0].toString();
  return nomes;
}

}  // namespace

void TObjetosESocialObsoletos::DroparTriggersCompoundESocial(db::Connection& conexao, IProgressoAnalise*) {
  removerTrigger(conexao, u"tr_esocial_protocolo_fu"_s);
  removerTrigger(conexao, u"tr_hier_estabelecimento_fu"_s);
}

void TObjetosESocialObsoletos::droparTriggersLogExclusao(db::Connection& conexao, IProgressoAnalise*) {
  removerTriggersComo(conexao, u"tr\\_s%\\_%\\_e\\_briud"_s);
}

void TObjetosESocialObsoletos::dropTriggerAvisoPrevio(db::Connection& conexao, IProgressoAnalise*) {
  if (!removerTrigger(conexao, u"tr_rescisoes_aviso020500_briu"_s)) return;
  removerTrigger(conexao, u"tr_rescisoes_aviso020500_ariud"_s);
}

void TObjetosESocialObsoletos::dropTriggerPessoasEsocialCV(db::Connection& conexao, IProgressoAnalise*) {
  const QStringList tabelas{u"pessoas_cadastro_ini_vinc"_s, u"pessoas_cadastro_alt_vinc"_s,
                            u"pessoas_contrato_alt_vinc"_s, u"pt_pessoas_escalas_inc"_s,
                            u"pt_pessoas_escalas_alt"_s,    u"pessoas_dependentes_inc"_s,
                            u"pessoas_dependentes_alt"_s};
  removerTriggersComo(conexao, u"%briu%"_s, tabelas);
  removerTriggersComo(conexao, u"%ariud%"_s, tabelas);
  for (const char* t :
       {"tr_pessoas_manu_ariud", "tr_pessoas_manu_alt_ariud", "tr_pessoas_horario",
        "tr_pessoas_carga_horaria", "tr_pessoas_sindicato", "tr_pessoas_departamento",
        "tr_pessoas_contrato_trab", "tr_pessoas_contrato020500_briu", "tr_pessoas_contrat020500_ariud"})
    removerTrigger(conexao, QString::fromLatin1(t));
}

void TObjetosESocialObsoletos::dropTriggerEventosTabela(db::Connection& conexao, IProgressoAnalise*) {
  const QStringList tabelas{u"hierarquias"_s,
                            u"estabelecimentos"_s,
                            u"cargos"_s,
                            u"departamentos"_s,
                            u"funcoes"_s,
                            u"fp_eventos"_s,
                            u"smt_ambientes"_s,
                            u"estabelecimentos_entidades_edu"_s,
                            u"tabela_processos_judiciais"_s,
                            u"carreiras_publicas"_s,
                            u"departamentos_proc_adm_judic"_s,
                            u"horariotrabalho"_s,
                            u"info_suspensao_exigibilidade"_s};
  for (const char* p : {"%020402\\_briud%", "%020402\\_ariud%", "%020500\\_briu%", "%020500\\_ariud%"})
    removerTriggersComo(conexao, QString::fromLatin1(p), tabelas);
}

void TObjetosESocialObsoletos::dropPackages(db::Connection& conexao, IProgressoAnalise*) {
  for (const char* pacote : {"pck_kelpo_esocial_v02_04_02", "pck_kelpo_esocial_v02_04_01"}) {
    const db::ResultSet r =
        conexao.Query(u"select quote_ident(nspname) from pg_catalog.pg_namespace where nspname = :n"_s,
                      {{u"n"_s, QString::fromLatin1(pacote)}});
    if (r.rows.empty()) return;
    conexao.Execute(u"drop schema "_s + r.rows.front()[0].toString() + u" cascade"_s);
  }
}

void TObjetosESocialObsoletos::droparTriggerLogeSocial(db::Connection& conexao, IProgressoAnalise*) {
  removerTriggersComo(
      conexao, u"%briud"_s,
      {u"esocial_protocolo_ocr"_s, u"esocial_protocolo_ocr_e"_s, u"esocial_protocolo_consulta"_s,
       u"esocial_protocolo_consulta_e"_s, u"esocial_protocolo_xml"_s, u"esocial_protocolo_xml_e"_s,
       u"esocial_protocolo_e"_s, u"brenn_monitor_log"_s, u"brenn_processos_async"_s});
}

void TObjetosESocialObsoletos::ExcluirTabelasESocialExclusao(db::Connection& conexao,
                                                             IProgressoAnalise* progresso) {
  // The exclusion copies of the 2.x staging tables, except those of the
  // periodic and non-periodic events, which keep their history.
  const QStringList tabelas = tabelasOnde(conexao,
                                          uR"(relname ~ '^s[0-9]{4}(_[0-9]+)+_v(_[0-9]+){3}_e$'
      and relname !~ '^s(12([0-7][0-9]|80)|1300|2((190|[2-3][0-9]{2})|400))(_[0-9]+)+_v(_[0-9]+){3}')"_s,
                                          u"oid"_s);
  if (progresso) progresso->setMaximo(int(tabelas.size()));
  for (const QString& t : tabelas) {
    conexao.Execute(u"drop table "_s + t + u" cascade"_s);
    if (progresso) progresso->passo();
  }
}

void TObjetosESocialObsoletos::excluirTabelasInuteisESocial(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& t : tabelasOnde(
           conexao, uR"(relname like 's120%v\_2\_4\_%' and substr(relname, 1, 5) in ('s1202', 's1207'))"_s,
           u"relname desc"_s))
    conexao.Execute(u"drop table if exists "_s + t + u" cascade"_s);
}

void TObjetosESocialObsoletos::eSocialS10_removerTriggersAdmPreliminar(db::Connection& conexao,
                                                                       IProgressoAnalise*) {
  for (const char* t : {"tr_pessoas_pre_adm020402_ariud", "tr_pessoas_pre_admi020402_briu",
                        "tr_pessoas_pre_adm020500_ariud", "tr_pessoas_pre_admi020500_briu"})
    correcoes::tentar(conexao, [&] { removerTrigger(conexao, QString::fromLatin1(t)); });
}

}  // namespace kelpo::core
