// The department report-screen base: grouping levels from the department
// mask, the range's upper bound, the standard parameters and the values
// remembered between uses.
#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "core/util/uDepartamento.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/reports/forms/FrmModeloRelatorioDepartamento.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace kelpo;
using namespace kelpo::ui::reports;

namespace {

class TelaDepto : public TFormModeloRelatorioDepartamento {
 public:
  TelaDepto() { setObjectName("FormTelaDepto"); }
  QString getClassName() const override { return "TFormTelaDepto"; }
};

class TelaBasica : public TFormModeloRelatorioBasico {
 public:
  TelaBasica() { setObjectName("FormTelaBasica"); }
  QString getClassName() const override { return "TFormTelaBasica"; }
};

class ModeloRelatorioDepartamento : public kelpo::test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    core::MASK_DEPARTAMENTO = QStringLiteral("99\\.99\\.999;0; ");
    core::carregarDivisoes();
    c.Execute(QStringLiteral(R"(
      create table relatorios (id serial primary key, nome varchar(100), idGrupo int, formulario varchar(100),
        sistema char(1) default '0');
      create table departamentos (codigo varchar(20), nome varchar(40));
      insert into departamentos values ('01', 'Administração'), ('0101', 'Financeiro'), ('0101001', 'Contas'),
        ('0102', 'Pessoal'), ('0102001', 'Folha'), ('02', 'Operações');
      create table hierarquias (codigo varchar(20), nome varchar(40), ctb_codEmpresa varchar(10));
      insert into hierarquias values ('01001001', 'Matriz'), ('01001002', 'Filial'), ('02001001', 'Outra');
      create table variaveis (aplicativo varchar(20), modulo varchar(20), rotina varchar(100),
        variavel varchar(100), valor text, primary key (aplicativo, modulo, rotina, variavel));
    )"));
  }
  void TearDown() override {
    core::MASK_DEPARTAMENTO = mascara;
    core::carregarDivisoes();
  }

  std::unique_ptr<TelaDepto> aberta() {
    auto tela = widgets::Form::create<TelaDepto>();
    tela->show();  // showing restores the remembered values
    return tela;
  }
  static QStringList itens(const QComboBox* combo) {
    QStringList r;
    for (int i = 0; i < combo->count(); ++i) r << combo->itemText(i);
    return r;
  }
  static QString parametros(TFormModeloRelatorioDepartamento& tela) {
    TParametrosRelatorio p;
    tela.addParametrosDefault(p);
    QStringList r;
    for (const TParametroRelatorio& x : p) r << x.nome + "=" + x.valor.toString();
    return r.join(';');
  }

  QString mascara = core::MASK_DEPARTAMENTO;
  kelpo::test::DicionarioTeste dicionario;
  kelpo::test::UsuarioTeste usuario;
  kelpo::test::InteracaoTeste interacao;
  core::TContextoScope contexto{core::TContexto{.conexao = &c, .usuario = &usuario, .interacao = &interacao}};
};

TEST_F(ModeloRelatorioDepartamento, GroupingLevelsSetTheCodeLengthAndTheRangesUpperBound) {
  auto tela = aberta();
  EXPECT_EQ(itens(tela->ComboBoxAgrupamento),
            QStringList({"Sem quebra", "1º Nível", "2º Nível", "3º Nível"}));
  EXPECT_EQ(itens(tela->ComboBoxOrdenacao), QStringList({"Alfabética", "Numérica"}));
  EXPECT_EQ(tela->DepartamentoInicial(), "01");
  EXPECT_EQ(tela->txtDepartamentoFinal->Text().trimmed(), "02");
  EXPECT_EQ(tela->txtNomeDepartamentoFinal->text(), "Operações");
  EXPECT_EQ(tela->DepartamentoTamanho(), 7);
  EXPECT_FALSE(tela->CheckBoxSaltoPaginaDepto->isEnabled());
  EXPECT_EQ(parametros(*tela),
            "ppQuebraDepartamento=False;ppQuebraDepartamentoPorPagina=False;"
            "ppMascaraDepartamento=99\\.99\\.999;0; ");

  tela->ComboBoxAgrupamento->setCurrentIndex(2);
  tela->ComboBoxAgrupamentoChange();
  EXPECT_EQ(tela->DepartamentoTamanho(), 4);
  EXPECT_EQ(tela->DepartamentoMascara(), "99\\.99;0; ");
  tela->txtDepartamentoFinal->SetText("0102");
  EXPECT_EQ(tela->DepartamentoFinal(), "0102999");
  tela->CheckBoxSaltoPaginaDepto->setChecked(true);
  EXPECT_EQ(parametros(*tela),
            "ppQuebraDepartamento=True;ppQuebraDepartamentoPorPagina=True;ppMascaraDepartamento=99\\.99;0; ");

  // Back to the finest codes: the range widens to the last code under 0102.
  tela->ComboBoxAgrupamento->setCurrentIndex(0);
  tela->ComboBoxAgrupamentoChange();
  EXPECT_EQ(tela->DepartamentoTamanho(), 7);
  EXPECT_EQ(tela->txtDepartamentoFinal->Text().trimmed(), "0102001");
  EXPECT_EQ(tela->DepartamentoFinal(), "0102001");
  EXPECT_FALSE(tela->CheckBoxSaltoPaginaDepto->isChecked());
}

TEST_F(ModeloRelatorioDepartamento, RememberedValuesComeBackWhenTheScreenOpens) {
  {
    auto tela = aberta();
    tela->ComboBoxAgrupamento->setCurrentIndex(1);
    tela->ComboBoxAgrupamentoChange();
    tela->CheckBoxSaltoPaginaDepto->setChecked(true);
    tela->txtDepartamentoInicial->SetText("01");
    tela->txtDepartamentoFinal->SetText("01");
    tela->SalvaVariaveis();
  }
  // An earlier version saved the numeric ordering as "Código".
  c.Execute("update variaveis set valor = 'Código' where variavel = 'ComboBoxOrdenacao'");
  auto tela = aberta();
  EXPECT_EQ(tela->ComboBoxAgrupamento->currentText(), "1º Nível");
  EXPECT_EQ(tela->ComboBoxOrdenacao->currentText(), "Numérica");
  EXPECT_TRUE(tela->CheckBoxSaltoPaginaDepto->isChecked());
  EXPECT_EQ(tela->DepartamentoTamanho(), 2);
  EXPECT_EQ(tela->txtDepartamentoFinal->Text().trimmed(), "01");
  EXPECT_EQ(tela->DepartamentoFinal(), "0199999");
  EXPECT_TRUE(interacao.mensagens.isEmpty());

  // Without the department list screen the search tells the user and keeps the code.
  tela->btnPesquisaDepartamentoFinal->click();
  EXPECT_EQ(interacao.mensagens.size(), 1);
  EXPECT_EQ(tela->txtDepartamentoFinal->Text().trimmed(), "01");
}

TEST_F(ModeloRelatorioDepartamento, UnknownSavedDepartmentFallsBackForARestrictedUserOnly) {
  {
    auto tela = aberta();
    tela->txtDepartamentoInicial->SetText("03");
    tela->txtDepartamentoFinal->SetText("09");
    tela->SalvaVariaveis();
  }
  usuario.departamentos = {"0101", "0102"};
  {
    auto tela = aberta();
    EXPECT_EQ(tela->txtDepartamentoInicial->Text().trimmed(), "0101");
    EXPECT_EQ(tela->txtDepartamentoFinal->Text().trimmed(), "0102");
    EXPECT_EQ(tela->txtNomeDepartamentoFinal->text(), "Pessoal");
    EXPECT_TRUE(interacao.mensagens.isEmpty());
    // Once open, an unknown code typed by the user is refused.
    tela->txtDepartamentoInicial->SetText("03");
    tela->txtDepartamentoInicialExit(tela->txtDepartamentoInicial);
    EXPECT_EQ(tela->txtDepartamentoInicial->Text().trimmed(), "");
    EXPECT_EQ(interacao.mensagens, QStringList{"Departamento não localizado"});
  }
  usuario.departamentos.clear();
  interacao.mensagens.clear();
  auto tela = aberta();
  EXPECT_EQ(tela->txtDepartamentoInicial->Text().trimmed(), "");
  EXPECT_EQ(interacao.mensagens, QStringList({"Departamento não localizado", "Departamento não localizado"}));
}

TEST_F(ModeloRelatorioDepartamento, HierarchyRangeGroupsOnlyWhenAskedAndForgetsUnknownCodesSilently) {
  {
    auto tela = widgets::Form::create<TelaBasica>();
    tela->show();
    EXPECT_EQ(tela->txtHierarquiaInicial->Text().trimmed(), "01001001");
    EXPECT_EQ(tela->txtNomeHierarquiaFinal->text(), "Outra");
    EXPECT_FALSE(tela->txtHierarquiaFinal->isEnabled());
    EXPECT_TRUE(
        parametros(*tela).endsWith(";ppImprimeGrupoHierarquia=False;ppMascaraHierarquia=00\\.999\\.999;0; "));
    tela->CheckBoxHierarquia->setChecked(true);
    tela->CheckBoxHierarquiaClick();
    EXPECT_TRUE(tela->txtHierarquiaFinal->isEnabled());
    // A typed prefix takes the full code of the first hierarchy under it.
    tela->txtHierarquiaFinal->SetText("02");
    tela->txtHierarquiaInicialExit(tela->txtHierarquiaFinal);
    EXPECT_EQ(tela->txtHierarquiaFinal->Text().trimmed(), "02001001");
    tela->txtHierarquiaInicial->SetText("09");
    tela->SalvaVariaveis();
  }
  auto tela = widgets::Form::create<TelaBasica>();
  tela->show();
  EXPECT_EQ(tela->txtHierarquiaInicial->Text().trimmed(), "");
  EXPECT_EQ(tela->txtHierarquiaFinal->Text().trimmed(), "02001001");
  EXPECT_TRUE(tela->CheckBoxHierarquia->isChecked());
  EXPECT_TRUE(interacao.mensagens.isEmpty());
  tela->txtHierarquiaInicial->SetText("09");
  tela->txtHierarquiaInicialExit(tela->txtHierarquiaInicial);
  EXPECT_EQ(interacao.mensagens, QStringList{"Hierarquia não localizada"});
}

}  // namespace
