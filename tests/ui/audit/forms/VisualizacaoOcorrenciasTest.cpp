#include "ui/audit/forms/FrmVisualizacaoOcorrencias.h"
#include "ui/forms/FrmModeloCadastro.h"

#include "core/base/Contexto.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TabelasLog.h"
#include "fixtures/TestDatabase.h"
#include "ui/forms/FormsTeste.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

// 2,500 entries of the last days, the first of them with two lines.
class VisualizacaoOcorrencias : public ::testing::Test {
 protected:
  void SetUp() override {
    test::criarTabelasLog(c);
    c.Execute(QStringLiteral(
        "insert into log_ocorrencias (usuario, datahora, operacao, sistema, tabela, chave) select "
        "case when g % 2 = 0 then 'ana' else 'bia' end, now() - g * interval '1 minute', 'ALT',"
        " case when g = 1 then 'TORVIK.TORVIK' else 'FP' end, 'pessoas', g::text from generate_series(1, "
        "2500) g;"
        "insert into log_detalhes (idlog, campo, valorantigo, valornovo) select id, 'nome', 'Ana', 'Ana "
        "Maria' "
        "from log_ocorrencias where chave = '1';"
        "insert into log_detalhes (idlog, campo, valorantigo, valornovo) select id, 'cargo', '1', '2' "
        "from log_ocorrencias where chave = '1'"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  std::unique_ptr<TFormVisualizacaoOcorrencias> abrir() {
    auto f = widgets::Form::create<TFormVisualizacaoOcorrencias>();
    f->show();
    return f;
  }
  static QStringList textos(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(VisualizacaoOcorrencias, PagesAndTheirButtons) {
  test::Respostas nenhuma;
  auto f = abrir();
  EXPECT_TRUE(
      f->grpOcorrencias->title().contains(QStringLiteral("Página 1: exibindo 1/1.000 de 3 página(s) em")));
  EXPECT_FALSE(f->btnPrimeiro->isEnabled());
  EXPECT_TRUE(f->btnUltimo->isEnabled());
  // the newest entry first, with its lines
  EXPECT_EQ(f->ocorrencias.FieldByName(QStringLiteral("calcDescSistema")).AsString(), "Torvik.Cad.Básicos");
  EXPECT_EQ(f->detalhes.RecordCount(), 2);
  f->btnUltimo->click();
  EXPECT_TRUE(f->grpOcorrencias->title().contains(
      QStringLiteral("Página 3: exibindo 2.001/2.500 de 3 página(s) em")));
  EXPECT_TRUE(f->btnPrimeiro->isEnabled());
  EXPECT_TRUE(f->btnAnterior->isEnabled());
  EXPECT_FALSE(f->btnProximo->isEnabled());
  EXPECT_FALSE(f->btnUltimo->isEnabled());
  EXPECT_EQ(f->detalhes.RecordCount(), 0);
  f->btnAnterior->click();
  EXPECT_EQ(f->paginaAtual().pagina, 2);
  EXPECT_TRUE(f->btnProximo->isEnabled());

  // the facet lists: "< Todos >" first, modules shown by their description
  EXPECT_EQ(textos(f->lista(QStringLiteral("sistema"))),
            (QStringList{"< Todos >", "FP", "Torvik.Cad.Básicos"}));
  EXPECT_EQ(textos(f->lista(QStringLiteral("usuario"))), (QStringList{"< Todos >", "ana", "bia"}));
  QListWidget* sistemas = f->lista(QStringLiteral("sistema"));
  sistemas->item(2)->setSelected(true);
  f->listaClick(QStringLiteral("sistema"));
  EXPECT_EQ(f->paginaAtual().total, 1);
  EXPECT_EQ(textos(sistemas).size(), 3);  // the list clicked keeps its choices
  EXPECT_FALSE(f->btnPrimeiro->isEnabled() || f->btnProximo->isEnabled());
  // the other lists follow the choice once another list is clicked
  QListWidget* usuarios = f->lista(QStringLiteral("usuario"));
  usuarios->item(2)->setSelected(true);
  f->listaClick(QStringLiteral("usuario"));
  EXPECT_EQ(textos(sistemas), (QStringList{"< Todos >", "Torvik.Cad.Básicos"}));
  EXPECT_EQ(textos(usuarios), (QStringList{"< Todos >", "bia"}));
  EXPECT_EQ(f->paginaAtual().total, 1);

  f->btnLimpar->click();
  EXPECT_EQ(f->paginaAtual().total, 2500);
  EXPECT_TRUE(nenhuma.messages().empty());
}

TEST_F(VisualizacaoOcorrencias, TheOptionalListsShowWhileTheyFit) {
  test::Respostas nenhuma;
  auto f = abrir();
  f->setWindowState(Qt::WindowNoState);
  auto mostradas = [&f] {
    QString r;
    for (const char* c : {"versao", "maquina", "ip"}) r += f->lista(QLatin1String(c))->isHidden() ? '-' : '+';
    return r;
  };
  f->resize(2000, 700);
  QApplication::processEvents();
  EXPECT_EQ(mostradas(), "+++");
  // As narrow as the window goes: some lists give way, the last ones first.
  f->resize(1, 700);
  QApplication::processEvents();
  EXPECT_NE(mostradas(), "+++");
  EXPECT_TRUE(QStringList({"++-", "+--", "---"}).contains(mostradas())) << mostradas().toStdString();
  f->resize(2000, 700);
  QApplication::processEvents();
  EXPECT_EQ(mostradas(), "+++");
}

TEST_F(VisualizacaoOcorrencias, PeriodAndKeywords) {
  auto f = abrir();
  {
    test::Respostas erro{widgets::mrOk};
    f->dtInicial->setDate(QDate::currentDate().addDays(1));
    f->dtFinal->setDate(QDate::currentDate());
    f->btnAplicarPeriodo->click();
    ASSERT_EQ(erro.messages().size(), 1u);
    EXPECT_EQ(erro.messages()[0].text, QStringLiteral("A data inicial não pode ser maior que a data final!"));
    EXPECT_EQ(f->paginaAtual().total, 2500);  // no query ran
  }
  f->dtInicial->setDate(QDate::currentDate().addDays(-7));
  f->edtPalavraChave->setText(QStringLiteral("ana;maria"));
  {
    test::Respostas nao{widgets::mrNo};
    f->btnPalavraChave->click();
    EXPECT_EQ(f->paginaAtual().total, 2500);
  }
  test::Respostas sim{widgets::mrYes};
  f->btnPalavraChave->click();
  EXPECT_EQ(f->paginaAtual().total, 1);
  EXPECT_EQ(f->ocorrencias.FieldByName(QStringLiteral("chave")).AsString(), "1");
}

TEST_F(VisualizacaoOcorrencias, OpenedForOneRecord) {
  auto f = widgets::Form::create<TFormVisualizacaoOcorrencias>();
  f->SetLogInicial();
  f->SetPeriodoData(QDate::currentDate().addDays(-3), QDate::currentDate());
  f->SetUsuarios(QStringLiteral("ANA"));
  f->SetTabelas(QStringLiteral("pessoas"));
  f->SetPalavraChave(palavraChaveRegistro(QStringLiteral("24"), QStringLiteral("")));
  f->show();
  EXPECT_EQ(f->edtPalavraChave->text(), "24");
  EXPECT_TRUE(f->lista(QStringLiteral("usuario"))->item(1)->isSelected());
  // ana's entries whose key holds "24"
  EXPECT_EQ(f->paginaAtual().total, 89);
}

TEST_F(VisualizacaoOcorrencias, RegisterFormsOpenItForTheirRecord) {
  instalarVisualizadorLog();
  bool aberta = false;
  test::quandoModal([&](QWidget* w) {
    auto* f = static_cast<TFormVisualizacaoOcorrencias*>(w);
    aberta = true;
    EXPECT_EQ(f->edtPalavraChave->text(), "24");  // the value holds the key
    EXPECT_TRUE(f->lista(QStringLiteral("tabela"))->item(1)->isSelected());
    EXPECT_EQ(f->dtInicial->date(), QDate::currentDate().addDays(-7));
    EXPECT_EQ(f->paginaAtual().total, 154);  // every user's entries whose key holds "24"
    f->btnFechar->click();
  });
  visualizaLogRegistroSelecionado(QString(), QStringLiteral("PESSOAS"), QStringLiteral("24"),
                                  QStringLiteral("id"), QStringLiteral("24"));
  EXPECT_TRUE(aberta);
}

TEST_F(VisualizacaoOcorrencias, PlacementKeptPerUser) {
  c.Execute(QStringLiteral(
      "create table variaveis_usuario (aplicativo varchar(20), modulo varchar(20), rotina varchar(100), "
      "variavel varchar(100), valor text, idUsuario int, primary key (aplicativo, modulo, rotina, variavel, "
      "idUsuario))"));
  {
    auto f = abrir();
    EXPECT_TRUE(f->isMaximized());  // nothing kept yet
    f->Close();
  }
  EXPECT_EQ(test::queryText(c, QStringLiteral("select variavel, valor from variaveis_usuario")),
            "windowState,wsMaximized");
  c.Execute(QStringLiteral(
      "update variaveis_usuario set valor = 'wsNormal';"
      "insert into variaveis_usuario select aplicativo, modulo, rotina, v.variavel, v.valor, idUsuario "
      "from variaveis_usuario, (values ('windowTop', '20'), ('windowLeft', '-5'), ('windowWidth', '1300'),"
      " ('windowHeight', '900')) v(variavel, valor)"));
  auto f = abrir();
  EXPECT_FALSE(f->isMaximized());
  EXPECT_EQ(f->size(), QSize(1300, 900));
  f->Close();
  EXPECT_EQ(test::queryText(
                c, QStringLiteral("select valor from variaveis_usuario where variavel = 'windowWidth'")),
            "1300");
}
