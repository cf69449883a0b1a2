#include "core/history/uTabelasHistoricas.h"

#include "core/base/InterfaceProgramas.h"

namespace kelpo::core {
namespace {

TTabelaHistorica simples(const char* original, const QString& modulo, const char* historica) {
  TTabelaHistorica t;
  t.tabelaOriginal = QString::fromLatin1(original);
  t.modulo = modulo;
  t.tabelaHistorica = QString::fromLatin1(historica);
  return t;
}

// A register of a person copied for the persons of one payment group.
TTabelaHistorica porPessoa(const char* original, const QString& modulo, const char* historica,
                           const char* alias) {
  TTabelaHistorica t = simples(original, modulo, historica);
  const QString a = QString::fromLatin1(alias);
  t.alias = a;
  t.joins = {{QStringLiteral("pessoas"), QStringLiteral("p"), a + QStringLiteral(".idPessoa=p.id")}};
  t.where = QStringLiteral("p.idGrupoPagamento = :p0");
  t.fromQuery = QStringLiteral("pessoas");
  t.fieldIn = QStringLiteral("idPessoa");
  t.fields = a + QStringLiteral(".id");
  t.whereDelete = a + QStringLiteral(".idGrupoPagamento = :p0 and ") + t.tabelaHistorica +
                  QStringLiteral(".idPessoa=") + a + QStringLiteral(".id");
  return t;
}

TDatabaseHistorico montar() {
  const QString geral = CODIGO_MODULO_GERAL;
  const QString smt = QStringLiteral("SMT"), cs = QStringLiteral("CS"), fp = QStringLiteral("FP");
  TDatabaseHistorico db;
  auto& t = db.tabelas;
  t.push_back(simples("cargos", geral, "hist_cargos"));
  t.push_back(simples("cargos_riscos", smt, "hist_cargos_riscos"));
  t.push_back(simples("cargo_habilidades", cs, "hist_cargo_habilidades"));
  t.push_back(simples("cargo_idiomas", cs, "hist_cargo_idiomas"));
  t.push_back(simples("cargo_competencias", cs, "hist_cargo_competencias"));
  t.push_back(simples("cargos_departamentos", cs, "hist_cargos_departamentos"));
  t.push_back(simples("funcoes", geral, "hist_funcoes"));
  t.push_back(simples("funcoes_riscos", smt, "hist_funcoes_riscos"));
  t.push_back(simples("funcao_habilidades", cs, "hist_funcao_habilidades"));
  t.push_back(simples("funcao_idiomas", cs, "hist_funcao_idiomas"));
  t.push_back(simples("funcao_competencias", cs, "hist_funcao_competencias"));
  t.push_back(simples("departamentos", geral, "hist_departamentos"));
  t.push_back(simples("cs_salarios_steps", cs, "hist_cs_salarios_steps"));
  t.push_back(simples("cs_tabela_salarios", cs, "hist_cs_tabela_salarios"));
  t.push_back(simples("hierarquias", geral, "hist_hierarquias"));

  TTabelaHistorica pessoas = simples("pessoas", geral, "hist_pessoas");
  pessoas.alias = QStringLiteral("p");
  pessoas.where = QStringLiteral("p.idGrupoPagamento=:p0");
  pessoas.fromQuery = QStringLiteral("pessoas");
  pessoas.fieldIn = QStringLiteral("id");
  pessoas.fields = QStringLiteral("p.id");
  pessoas.whereDelete = QStringLiteral("p.idGrupoPagamento=:p0");
  t.push_back(pessoas);

  t.push_back(simples("fp_eventos", fp, "hist_fp_eventos"));
  t.push_back(simples("fp_salario_variavel", fp, "hist_fp_salario_variavel"));
  t.push_back(porPessoa("func_pensionistas", fp, "hist_func_pensionistas", "pp"));

  TTabelaHistorica pensEventos = simples("func_pensionistas_eventos", fp, "hist_func_pensionistas_eventos");
  pensEventos.alias = QStringLiteral("ppe");
  pensEventos.joins = {
      {QStringLiteral("func_pensionistas"), QStringLiteral("pp"), QStringLiteral("ppe.idPensionista=pp.id")},
      {QStringLiteral("pessoas"), QStringLiteral("p"), QStringLiteral("pp.idPessoa=p.id")}};
  pensEventos.where = QStringLiteral("p.idGrupoPagamento = :p0");
  pensEventos.fromQuery = QStringLiteral("func_pensionistas");
  pensEventos.fieldIn = QStringLiteral("idPensionista");
  pensEventos.fields = QStringLiteral("ppe.id");
  pensEventos.joinsDelete = {
      {QStringLiteral("pessoas"), QStringLiteral("p"), QStringLiteral("ppe.idPessoa=p.id")}};
  pensEventos.whereDelete = pensEventos.where + QStringLiteral(" and ppe.idPessoa=p.id");
  t.push_back(pensEventos);

  t.push_back(porPessoa("func_vr", fp, "hist_func_vr", "pr"));
  t.push_back(porPessoa("func_vt", fp, "hist_func_vt", "pvt"));

  TTabelaHistorica vtItens = simples("func_vt_itens", fp, "hist_func_vt_itens");
  vtItens.alias = QStringLiteral("pvti");
  vtItens.joins = {{QStringLiteral("func_vt"), QStringLiteral("pvt"), QStringLiteral("pvti.func_vt=pvt.id")},
                   {QStringLiteral("pessoas"), QStringLiteral("p"), QStringLiteral("pvt.idPessoa=p.id")}};
  vtItens.where = QStringLiteral("p.idGrupoPagamento = :p0");
  vtItens.fromQuery = QStringLiteral("func_vt");
  vtItens.fieldIn = QStringLiteral("func_vt");
  vtItens.fields = QStringLiteral("pvti.id");
  vtItens.joinsDelete = {
      {QStringLiteral("pessoas"), QStringLiteral("p"), QStringLiteral("pvti.idPessoa=p.id")}};
  vtItens.whereDelete = vtItens.where + QStringLiteral(" and pvti.idPessoa=p.id");
  t.push_back(vtItens);

  t.push_back(porPessoa("pessoas_dependentes", geral, "hist_pessoas_dependentes", "pd"));
  t.push_back(simples("sindicatos", geral, "hist_sindicatos"));
  t.push_back(simples("niveis_alcadas", geral, "hist_niveis_alcadas"));
  t.push_back(simples("fp_ctb_parametros", fp, "hist_fp_ctb_parametros"));
  t.push_back(simples("fp_fin_parametros", fp, "hist_fp_fin_parametros"));
  t.push_back(simples("cs_gratificacoes_funcoes", cs, "hist_cs_gratificacoes_funcoes"));
  t.push_back(porPessoa("fp_pessoas_composicaosalario", fp, "hist_fp_pessoas_compsalario", "pc"));
  t.push_back(simples("formulas", geral, "hist_formulas"));
  t.push_back(porPessoa("fp_eventos_fixos", fp, "hist_fp_eventos_fixos", "pev"));
  t.push_back(simples("fp_cus_parametros", fp, "hist_fp_cus_parametros"));
  t.push_back(porPessoa("fp_pessoas_composicaoSalario", geral, "hist_pessoas_compSal", "pd"));
  t.push_back(simples("cargos_composicaoSalario", fp, "hist_cargos_compSal"));
  t.push_back(simples("funcoes_composicaoSalario", fp, "hist_funcoes_compSal"));

  TTabelaHistorica finGp = simples("fp_fin_parametros_gp", fp, "hist_fp_fin_parametros_gp");
  finGp.where = QStringLiteral("idGrupoPagamento = :p0");
  finGp.fromQuery = QStringLiteral("fp_grupos_pagamento");
  finGp.fieldIn = QStringLiteral("idGrupoPagamento");
  finGp.fields = QStringLiteral("id");
  finGp.whereDelete = QStringLiteral("idGrupoPagamento = :p0");
  t.push_back(finGp);

  t.push_back(simples("hierarquias_rpps", geral, "hist_hierarquias_rpps"));
  t.push_back(simples("estabelecimentos", geral, "hist_estabelecimentos"));
  t.push_back(simples("lotacoes_tributarias", geral, "hist_lotacoes_tributarias"));
  return db;
}

}  // namespace

const TDatabaseHistorico& dbHistorico() {
  static const TDatabaseHistorico db = montar();
  return db;
}

const std::array<TTabelaHistoricaNome, QTD_TABELAS_HISTORICAS>& TABELAS_HISTORICAS() {
  static const auto nomes = [] {
    std::array<TTabelaHistoricaNome, QTD_TABELAS_HISTORICAS> a;
    const auto& tabelas = dbHistorico().tabelas;
    for (size_t i = 0; i < a.size() && i < tabelas.size(); ++i)
      a[i] = {tabelas[i].tabelaOriginal, tabelas[i].modulo, tabelas[i].tabelaHistorica};
    return a;
  }();
  return nomes;
}

QString getTabelaHistorica(const QString& tabela) {
  static const QStringList kPessoas{QStringLiteral("funcionarios"), QStringLiteral("diretores"),
                                    QStringLiteral("estagiarios"),  QStringLiteral("autonomos"),
                                    QStringLiteral("estatutarios"), QStringLiteral("aposentados"),
                                    QStringLiteral("pensionistas"), QStringLiteral("terceiros")};
  if (kPessoas.contains(tabela)) return QStringLiteral("hist_") + tabela;
  const QString nome = tabela.toLower();
  for (const auto& t : TABELAS_HISTORICAS())
    if (t.tabelaOriginal.toLower() == nome) return t.tabelaHistorica;
  return {};
}

QString primeiraTabelaHistorica() {
  return TABELAS_HISTORICAS()[0].tabelaHistorica;
}

}  // namespace kelpo::core
