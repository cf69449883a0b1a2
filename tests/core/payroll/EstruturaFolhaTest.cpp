// The payroll module as the schema builder declares it: its group, its
// order, the tables other steps derive from it and the declarations whose
// details a transcription gets wrong most easily.
#include "core/base/Ganchos.h"
#include "core/dictionary/TabelaDdl.h"
#include "core/dictionary/View.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/RegistroObjetosBanco.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class EstruturaFolha : public ::testing::Test {
 protected:
  void SetUp() override {
    ganchos().remover<TExtensoesEstrutura>();
    registrarObjetosBanco();
  }
  void TearDown() override { ganchos().remover<TExtensoesEstrutura>(); }

  static const TTabelasModulos& grupo(const TDatabase& db, const QString& nome) {
    for (const TTabelasModulos& m : db.tabelasModulos())
      if (m.NomeModulo == nome) return m;
    throw std::runtime_error("no group " + nome.toStdString());
  }
  static QStringList nomes(const TCampos& campos) {
    QStringList out;
    for (const TCampo* c : campos) out << c->getNome();
    return out;
  }
};

TEST_F(EstruturaFolha, TheGroupListsThePayrollTablesInTheirOrderWithTheViewAndNoPartnerObjects) {
  for (TVarianteEstrutura variante : {TVarianteEstrutura::Torvik, TVarianteEstrutura::Ulmec}) {
    TEstruturaTorvik estrutura(variante);
    TDatabase& db = estrutura.Estrutura();
    const TTabelasModulos& fp = grupo(db, QStringLiteral("FP"));
    // The load tables of payroll registers follow, filed under the module by their own step.
    ASSERT_GT(fp.tabelas.size(), 168);
    EXPECT_TRUE(fp.tabelas.at(168).startsWith("carga_")) << fp.tabelas.at(168);
    EXPECT_EQ(fp.tabelas.at(0), "fp_salario_minimo");
    EXPECT_EQ(fp.tabelas.at(75), "fp_int_lancmto_rateio_qry");
    EXPECT_EQ(fp.tabelas.at(101), "fp_repasses_processo");
    EXPECT_EQ(fp.tabelas.at(136), "fp_contrib_sindical");
    EXPECT_EQ(fp.tabelas.at(167), "outras_entidades");
    EXPECT_EQ(fp.tabelas.indexOf("fp_fin_parametros"), fp.tabelas.indexOf("fp_cus_parametros") + 1);
    EXPECT_EQ(fp.views, QStringList{"fp_fichafinanceira_v"});
    EXPECT_TRUE(fp.triggers.isEmpty() && fp.procedures.isEmpty());
    // A general table the step extends stays in its group.
    EXPECT_FALSE(fp.tabelas.contains("sindicatos"));

    // Declared once per builder.
    const size_t tabelas = db.getTabelas().size(), grupos = db.tabelasModulos().size();
    estrutura.montarEstruturaFolha();
    EXPECT_EQ(db.getTabelas().size(), tabelas);
    EXPECT_EQ(db.tabelasModulos().size(), grupos);
  }
}

TEST_F(EstruturaFolha, TheDictionaryHoldsTheFiguresOfTheDeclarations) {
  // The payroll's own figures: the modules declared after it add columns
  // and keys to payroll tables.
  TExtensoesEstrutura e = *ganchos().obter<TExtensoesEstrutura>();
  e.montarEstruturaBeneficio = e.montarEstruturaCargoSalario = e.montarEstruturaPontoEletronico =
      e.montarEstruturaGestaoPessoas = e.montarEstruturaSelecao = e.montarEstruturaTreinamento =
          e.montarEstruturaSagres = e.montarEstruturaBrenn = nullptr;
  ganchos().instalar(std::move(e));
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  int tabelas = 0, colunas = 0, fks = 0, pks = 0, indices = 0, excluidos = 0;
  for (const QString& nome : grupo(db, QStringLiteral("FP")).tabelas.mid(0, 168)) {
    if (nome == QLatin1String("fp_fin_parametros")) continue;  // declared by the general step
    const TTabela* t = db.getTabela(nome);
    ++tabelas;
    colunas += int(t->getCampos().size());
    fks += int(t->getForeignKeys().size());
    pks += t->getPrimaryKey(true).empty() ? 0 : 1;
    indices += int(t->getIndexes().size());
    excluidos += int(t->getDeleteIndexes().size());
  }
  EXPECT_EQ(tabelas, 167);
  EXPECT_EQ(colunas, 2373);
  EXPECT_EQ(fks, 337);  // the period key time and attendance adds to fp_eventos_extras_ponto is left out here
  EXPECT_EQ(pks, 160);
  EXPECT_EQ(indices, 122);
  EXPECT_EQ(excluidos, 7);

  // What the payroll step adds to tables of the general step.
  struct Adicao {
    const char* tabela;
    const char* coluna;  // null: a key only
    const char* chaveDe;
    const char* alvo;
  };
  for (const Adicao& a :
       {Adicao{"tabela_movimentacoes", "remuEspecificaEvento", "remuEspecificaEvento", "fp_eventos"},
        Adicao{"departamentos", "codCentroCusto", "codCentroCusto", "fp_centrocustos"},
        Adicao{"pessoas", nullptr, "idGrupoPagamento", "fp_grupos_pagamento"},
        Adicao{"pessoas_dependentes", nullptr, "IDPensionista", "func_pensionistas"},
        Adicao{"pessoas_movimentacoes", "idCessao", "idCessao", "cessoes"},
        Adicao{"sindicatos", "fin_evento_contribSindical", "fin_evento_contribSindical", "fp_eventos"},
        // pessoas declares the column as idpreadmissao.
        Adicao{"pessoas", nullptr, "idPreAdmissao", "pessoas_pre_admissao"}}) {
    SCOPED_TRACE(std::string(a.tabela) + "." + a.chaveDe);
    const TTabela* t = db.getTabela(a.tabela);
    if (a.coluna) EXPECT_NE(t->getCampo(a.coluna), nullptr);
    bool achada = false;
    for (const TForeignKey& fk : t->getForeignKeys())
      achada = achada || (fk.Referencia.Tabela == db.getTabela(a.alvo) && fk.Campos.size() == 1 &&
                          fk.Campos.front().compare(a.chaveDe, Qt::CaseInsensitive) == 0);
    EXPECT_TRUE(achada);
  }
}

TEST_F(EstruturaFolha, DeclarationsKeepTheirTypesKeysAndCopies) {
  TEstruturaTorvik estrutura;
  TDatabase& db = estrutura.Estrutura();
  const auto tabela = [&](const char* nome) { return db.getTabela(QString::fromLatin1(nome)); };

  EXPECT_EQ(tabela("hist_fp_eventos")->getNomesPrimaryKey().join(','),
            "hist_ano,hist_mes,hist_processo,codigo");
  // The catalogue names this register twice, once in lower case: two copies.
  EXPECT_NE(tabela("hist_fp_pessoas_compsalario"), nullptr);
  EXPECT_NE(tabela("hist_pessoas_compSal"), nullptr);

  const TCampo* id = tabela("fp_eventos_extras_diario")->getCampo("ID");
  EXPECT_EQ(tipoSql(*id), "numeric(38)");
  EXPECT_EQ(id->getNulo(), tcNotNull);
  EXPECT_EQ(nomes(tabela("fp_eventos_extras_diario")->getPrimaryKey(true)), QStringList{"ID"});
  const TCampo* horas = tabela("rescisoes_aviso")->getCampo("qtdHorasFalta");
  EXPECT_EQ(tipoSql(*horas), "timestamp(6)");
  EXPECT_EQ(horas->getNulo(), tcNull);
  EXPECT_EQ(defaultSql(*tabela("rescisoes")->getCampo("motivoResComp")), " default ' '");
  // The key names Evento, the column is evento.
  EXPECT_TRUE(tabela("fp_calculado_competencia")->getNomesPrimaryKey().contains("evento"));

  const TTabela* calculado = tabela("fp_calculado");
  const TTabela* transferido = tabela("fp_calculado_transferido");
  EXPECT_EQ(nomes(transferido->getCampos()), nomes(calculado->getCampos()));
  EXPECT_EQ(transferido->getNomesPrimaryKey(), calculado->getNomesPrimaryKey());
  EXPECT_EQ(transferido->getForeignKeys().size(), 3u);
  EXPECT_FALSE(transferido->logEnabled());
  const QString view = viewSql(*db.getView(QStringLiteral("fp_fichafinanceira_v")));
  EXPECT_TRUE(view.contains(" from fp_calculado f union select t.idprocesso")) << view;
  EXPECT_TRUE(view.endsWith(" from fp_calculado_transferido t")) << view;

  // Before the custom-field step.
  EXPECT_EQ(tabela("fp_aber_movimentacoes")->getCampos().size(), 25u);
  EXPECT_TRUE(tabela("fp_aber_movimentacoes")->getPrimaryKey(true).empty());
  EXPECT_EQ(tabela("fp_int_colaborador")->getCampos().size(), 59u);

  // Partner passwords: the audit trigger logs them as changed, never their value.
  const TTabela* parametros = tabela("fp_parametros_gerais");
  for (const char* senha : {"qnd_senha", "fin_PswIntegraTasy", "gatec_senha", "ctb_siafic_senha"})
    EXPECT_TRUE(parametros->getCampo(senha)->isSegredo()) << senha;
  EXPECT_EQ(parametros->getCampo("ctb_siafic_senha")->getTamanho(), 40);

  // Load tables and temporary copies of payroll tables.
  estrutura.montarCamposExtras();
  for (const char* derivada : {"carga_eventos", "carga_eventos_de_para", "fp_pag_movimentacoes_tmp"})
    EXPECT_NE(tabela(derivada), nullptr) << derivada;
}

}  // namespace
}  // namespace kelpo::core
