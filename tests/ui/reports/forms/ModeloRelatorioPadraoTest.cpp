// The report-screen base: the screen's templates, preselection, the emission
// audit entry, the designer button and switching the filters off and on.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "platform/rtl/Exception.h"
#include "ui/reports/forms/FrmModeloRelatorioPadrao.h"
#include "ui/reports/reportModule.h"

#include "fixtures/ReportFixtures.h"
#include "fixtures/ScratchSchemaTest.h"
#include "fixtures/TabelasLog.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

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

// A screen with a few filters that prints the chosen template.
class TelaTeste : public TFormModeloRelatorioPadrao {
 public:
  TelaTeste() {
    setObjectName("FormTelaTeste");
    SetCaption("Relação de teste");
    ControleAcesso1->ControlaAcesso = false;
    auto* l = new QVBoxLayout(client());
    edtNome = new QLineEdit(client());
    edtDesligado = new QLineEdit(client());
    edtDesligado->setEnabled(false);
    grupo = new QGroupBox("Opções", client());
    auto* g = new QVBoxLayout(grupo);
    chkAtivos = new QCheckBox("Ativos", grupo);
    spnNivel = new QSpinBox(grupo);
    chkLivre = new QCheckBox("Livre", grupo);
    chkLivre->setObjectName("chkLivre");
    for (QWidget* w : std::initializer_list<QWidget*>{chkAtivos, spnNivel, chkLivre}) g->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{edtNome, edtDesligado, grupo}) l->addWidget(w);
  }
  QString getClassName() const override { return "TFormTelaTeste"; }
  void btnSalvarClick() override {
    TFormModeloRelatorioPadrao::btnSalvarClick();
    if (abortar) throw rtl::Exception("Informe o período.");
    TImpressaoRelatorio impressao;
    impressao.idRelatorio = getIdRelatorioEscolhido();
    impressao.dataSets = {linha.get()};
    ImprimeRelatorio(impressao);
  }
  void naoControlar(const QString& nome) { unControledItems.insert(nome); }
  const QStringList& sistemas() const { return itemsReport; }

  QLineEdit *edtNome, *edtDesligado;
  QGroupBox* grupo;
  QCheckBox *chkAtivos, *chkLivre;
  QSpinBox* spnNivel;
  bool abortar = false;
  std::unique_ptr<db::MemDataSet> linha = report::test::memData({{"n", rtl::Variant::Type::Integer}}, {{1}});
};

class ModeloRelatorioPadrao : public kelpo::test::ScratchSchemaTest {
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
    core::ganchos().instalar(TDesignerRelatorio{[this](const TModeloRelatorio& m) {
      editados << m.nome;
      if (designerGrava) gravar("Gravado no designer", "TFormTelaTeste");
    }});
    sistema = gravar("Do sistema", "TFormTelaTeste", 1, "1");
    usuario_ = gravar("Do usuário", "TFormTelaTeste");
    gravar("Na lixeira", "TFormTelaTeste", -2);
    gravar("De outra tela", "TFormOutra");
  }

  int gravar(const QString& nome, const QString& formulario, int idGrupo = 1, const QString& sis = "0") {
    ReportTemplate t;
    t.name = nome;
    t.body.bands.push_back(report::test::band(BandKind::Title, 8, {report::test::label(nome, 0)}));
    return int(
        c.Query(
             "insert into relatorios (nome, idGrupo, formulario, relatorio, sistema) "
             "values (:nome, :grupo, :form, :rel, :sis) returning id",
             {{"nome", nome}, {"grupo", idGrupo}, {"form", formulario}, {"rel", t.toBytes()}, {"sis", sis}})
            .rows.front()[0]
            .toInt64());
  }

  static QStringList itens(const QComboBox* combo) {
    QStringList r;
    for (int i = 0; i < combo->count(); ++i) r << combo->itemText(i);
    return r;
  }

  core::TInteracaoSemTela interacao;
  Usuario usuario;
  core::TContextoScope contexto{core::TContexto{.conexao = &c, .usuario = &usuario, .interacao = &interacao}};
  QStringList impressos, editados;
  bool designerGrava = false;
  int sistema = 0, usuario_ = 0;
};

TEST_F(ModeloRelatorioPadrao, ListsTheScreensTemplatesAndPreselectsTheExplorersOne) {
  auto tela = widgets::Form::create<TelaTeste>();
  EXPECT_EQ(itens(tela->ComboBoxEmissao), QStringList({"Do sistema", "Do usuário"}));
  EXPECT_EQ(tela->sistemas(), QStringList({"1", "0"}));
  EXPECT_NE(tela->ComboBoxEmissao->itemIcon(0).cacheKey(), tela->ComboBoxEmissao->itemIcon(1).cacheKey());
  EXPECT_EQ(tela->getIdRelatorioEscolhido(), sistema);

  tela->idRelatorioVisualizacao = usuario_;
  tela->setRelatorioClicado();
  EXPECT_EQ(tela->getIdRelatorioEscolhido(), usuario_);
  tela->idRelatorioVisualizacao = 999999;
  tela->setRelatorioClicado();
  EXPECT_EQ(tela->getIdRelatorioEscolhido(), sistema);

  tela->redefinirComboEmissao("nome = 'Nenhum'");
  EXPECT_EQ(tela->getIdRelatorioEscolhido(), 0);
}

TEST_F(ModeloRelatorioPadrao, EachPrintWritesOneEmissionEntryWithTheScreensCaption) {
  auto tela = widgets::Form::create<TelaTeste>();
  tela->ComboBoxEmissao->setCurrentIndex(1);
  tela->btnSalvar->click();
  EXPECT_EQ(impressos, QStringList{"Do usuário"});
  EXPECT_EQ(
      texto("select operacao || '|' || formulario || '|' || tabela || '|' || chave from log_ocorrencias"),
      QStringLiteral("Emissão de relatório|FormTelaTeste|relatorios|%1").arg(usuario_));
  EXPECT_EQ(texto("select string_agg(campo, ',') from log_detalhes"), "Relação de teste");
}

TEST_F(ModeloRelatorioPadrao, DesignerButtonOpensTheTemplateOnceAndAlwaysClearsTheFlag) {
  designerGrava = true;
  auto tela = widgets::Form::create<TelaTeste>();
  tela->BtnEditRelatorio->click();
  EXPECT_EQ(editados, QStringList{"Do sistema"});
  EXPECT_TRUE(impressos.isEmpty());
  EXPECT_FALSE(acessarRelatorioModoDesigner());
  EXPECT_EQ(itens(tela->ComboBoxEmissao), QStringList({"Do sistema", "Do usuário", "Gravado no designer"}));
  EXPECT_EQ(texto("select string_agg(campo, ',' order by id) from log_detalhes"),
            "Relação de teste,Modo edição de relatório");

  // Another screen holds the designer mode: nothing happens.
  setReportDesigner(true);
  tela->BtnEditRelatorio->click();
  EXPECT_EQ(editados.size(), 1);
  setReportDesigner(false);

  // A validation that stops the print leaves the flag cleared.
  tela->abortar = true;
  EXPECT_THROW(tela->BtnEditRelatorioClick(), rtl::Exception);
  EXPECT_FALSE(acessarRelatorioModoDesigner());

  // Closing a report screen ends a designer mode left on.
  setReportDesigner(true);
  tela.reset();
  EXPECT_FALSE(acessarRelatorioModoDesigner());
}

TEST_F(ModeloRelatorioPadrao, DisableAndEnableRestoreExactlyWhatWasOn) {
  auto tela = widgets::Form::create<TelaTeste>();
  tela->naoControlar("chkLivre");
  tela->disableItems();
  for (QWidget* w :
       std::initializer_list<QWidget*>{tela->edtNome, tela->edtDesligado, tela->chkAtivos, tela->spnNivel})
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  EXPECT_TRUE(tela->chkLivre->isEnabled());
  EXPECT_TRUE(tela->grupo->isEnabled());  // a container is not switched itself
  EXPECT_TRUE(tela->btnSalvar->isEnabled());

  tela->enableItems(tela->grupo);  // only what lies in the group
  EXPECT_TRUE(tela->chkAtivos->isEnabled());
  EXPECT_FALSE(tela->edtNome->isEnabled());

  tela->enableItems();
  EXPECT_TRUE(tela->edtNome->isEnabled());
  EXPECT_TRUE(tela->spnNivel->isEnabled());
  EXPECT_FALSE(tela->edtDesligado->isEnabled());
}

}  // namespace
