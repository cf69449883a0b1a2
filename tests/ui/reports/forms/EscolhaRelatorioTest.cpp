// The report chooser: printing at once with one template, the message with
// none, the waiting window with two, the audit entry of each print and the
// designer button.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "ui/reports/forms/FrmEscolhaRelatorio.h"

#include "fixtures/ReportFixtures.h"
#include "fixtures/ScratchSchemaTest.h"
#include "fixtures/TabelasLog.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>

using namespace kelpo;
using namespace kelpo::ui::reports;
using namespace kelpo::report;

namespace {

class Usuario : public core::IUsuarioLogado {
 public:
  int id() const override { return 9; }
  int idGrupo() const override { return -1; }
  QString login() const override { return "ana"; }
  bool hasRestricoes() const override { return false; }
  QStringList getListaHierarquias() const override { return {}; }
  QStringList getListaHierarquiasLotacao() const override { return {}; }
  QStringList getListaDepartamentos() const override { return {}; }
};

class EscolhaRelatorio : public kelpo::test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table relatorios (id serial primary key, nome varchar(100), idGrupo int, tipo varchar(10),
        formulario varchar(100), nomeArquivo varchar(100), modulo varchar(10), relatorio bytea,
        sistema char(1) default '0');
      create table grupos_acessos (idGrupo int, codModulo varchar(5), rotina varchar(60), operacao varchar(5),
        acesso char(1));
    )"));
    kelpo::test::criarTabelasLog(c);
    core::ganchos().instalar(TApresentadorRelatorio{
        [this](const RenderedDocument&, const QString& titulo, int, bool, int) { impressos << titulo; }});
    core::ganchos().instalar(TDesignerRelatorio{[this](const TModeloRelatorio& m) { editados << m.nome; }});
  }

  int gravar(const QString& nome, const QString& formulario, int idGrupo = 1) {
    ReportTemplate t;
    t.name = nome;
    t.body.bands.push_back(report::test::band(BandKind::Title, 8, {report::test::label(nome, 0)}));
    return int(c.Query("insert into relatorios (nome, idGrupo, formulario, relatorio) "
                       "values (:nome, :grupo, :form, :rel) returning id",
                       {{"nome", nome}, {"grupo", idGrupo}, {"form", formulario}, {"rel", t.toBytes()}})
                   .rows.front()[0]
                   .toInt64());
  }

  QString entradas() {
    return texto(
        "select coalesce(string_agg(operacao || '|' || formulario || '|' || tabela || '|' || chave, ';'), "
        "'') "
        "from log_ocorrencias");
  }

  TImpressaoRelatorio umaLinha() {
    TImpressaoRelatorio i;
    i.dataSets = {linha.get()};
    return i;
  }

  // Runs `acao` on the window once it waits for the user.
  void quandoAberta(std::function<void(TFormEscolhaRelatorio&)> acao) {
    QTimer::singleShot(0, [acao] {
      ASSERT_NE(FormEscolhaRelatorio, nullptr);
      acao(*FormEscolhaRelatorio);
    });
  }

  core::TInteracaoSemTela interacao;
  Usuario usuario;
  core::TContextoScope contexto{core::TContexto{.conexao = &c, .usuario = &usuario, .interacao = &interacao}};
  QStringList impressos, editados;
  std::unique_ptr<db::MemDataSet> linha = report::test::memData({{"n", rtl::Variant::Type::Integer}}, {{1}});
};

TEST_F(EscolhaRelatorio, OneTemplatePrintsAtOnceWithOneAuditEntry) {
  const int id = gravar("Recibo", "TFormRecibo");
  gravar("Na lixeira", "TFormRecibo", -2);
  gravar("De outra tela", "TFormOutra");
  imprimeRelatorioEscolhido("TFormRecibo", umaLinha());
  EXPECT_EQ(impressos, QStringList{"Recibo"});
  EXPECT_EQ(entradas(), QStringLiteral("Emissão de relatório|TFormRecibo|relatorios|%1").arg(id));
  EXPECT_EQ(FormEscolhaRelatorio, nullptr);
}

TEST_F(EscolhaRelatorio, NoTemplateTellsTheUserAndWritesNoEntry) {
  gravar("Recibo", "TFormRecibo");
  imprimeRelatorioEscolhido("TFormRecibo", umaLinha(), "nome <> 'Recibo'");
  EXPECT_EQ(interacao.mensagens(), QStringList{"Relatório não localizado no banco de dados"});
  EXPECT_TRUE(impressos.isEmpty());
  EXPECT_EQ(entradas(), "");
}

TEST_F(EscolhaRelatorio, TwoTemplatesWaitForTheUser) {
  gravar("Modelo A", "TFormRecibo");
  const int b = gravar("Modelo B", "TFormRecibo");

  quandoAberta([](TFormEscolhaRelatorio& f) {
    EXPECT_EQ(f.comboboxEmissao->count(), 2);
    EXPECT_EQ(f.comboboxEmissao->currentText(), "Modelo A");
    f.btnCancelar->click();
  });
  imprimeRelatorioEscolhido("TFormRecibo", umaLinha());
  EXPECT_TRUE(impressos.isEmpty());
  EXPECT_EQ(entradas(), "");

  quandoAberta([](TFormEscolhaRelatorio& f) {
    f.comboboxEmissao->setCurrentIndex(1);
    f.btnSalvar->click();
  });
  imprimeRelatorioEscolhido("TFormRecibo", umaLinha());
  EXPECT_EQ(impressos, QStringList{"Modelo B"});
  EXPECT_EQ(entradas(), QStringLiteral("Emissão de relatório|TFormRecibo|relatorios|%1").arg(b));
}

TEST_F(EscolhaRelatorio, EditButtonOpensTheChosenTemplateInTheDesignerOnce) {
  gravar("Modelo A", "TFormRecibo");
  gravar("Modelo B", "TFormRecibo");
  quandoAberta([](TFormEscolhaRelatorio& f) {
    f.comboboxEmissao->setCurrentIndex(1);
    f.BtnEditRelatorio->click();
  });
  imprimeRelatorioEscolhido("TFormRecibo", umaLinha());
  EXPECT_EQ(editados, QStringList{"Modelo B"});
  EXPECT_TRUE(impressos.isEmpty());
  EXPECT_FALSE(acessarRelatorioModoDesigner());

  // While another screen holds the designer mode the button does nothing.
  setReportDesigner(true);
  quandoAberta([](TFormEscolhaRelatorio& f) {
    f.BtnEditRelatorio->click();
    EXPECT_TRUE(f.isVisible());
    f.btnCancelar->click();
  });
  imprimeRelatorioEscolhido("TFormRecibo", umaLinha());
  setReportDesigner(false);
  EXPECT_EQ(editados, QStringList{"Modelo B"});
}

}  // namespace
