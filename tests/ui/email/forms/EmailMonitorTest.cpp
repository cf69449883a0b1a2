#include "ui/email/forms/FrmEmailMonitor.h"
#include "ui/email/uThreadAtualizaDataSet.h"

#include "core/base/Contexto.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/access/uAcesso.h"

#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "ui/forms/FormsTeste.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

// Four mails of the portal's routine (one sent, one failed, two waiting)
// and one of another routine; group 3 may see the mails, group 4 may not.
class EmailMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table email_lote (id serial primary key, destinatario varchar(255) not null, assunto "
        "varchar(255) "
        "not null, CC varchar(255), CCO varchar(255), texto text not null, dataEnvio timestamp, inicioEnvio "
        "timestamp, detalhe varchar(1000), numeroTentativas int not null default 1, status char(1) not null "
        "default 'P', rotina varchar(255) not null);"
        "insert into email_lote (destinatario, assunto, texto, dataEnvio, detalhe, status, rotina) values "
        "('ana@x.com', 'Boas-vindas', 'a', '2024-03-01 10:00', 'Concluído', 'E', 'PORTAL'),"
        "('bia@x.com', 'Boas-vindas', 'b', null, 'Recusado', 'F', 'PORTAL'),"
        "('d''avila@x.com', 'Boas-vindas', 'c', null, 'Aguardando', 'P', 'PORTAL'),"
        "('caio@x.com', 'Aviso', 'd', null, 'Aguardando', 'P', 'PORTAL'),"
        "('outro@x.com', 'Outro', 'e', null, 'Aguardando', 'P', 'OUTRA');"
        "create table grupos_acessos (id serial, idGrupo int not null, rotina varchar(100) not null,"
        " acesso char(1) not null, operacao varchar(100) not null, codModulo varchar(6) not null);"
        "create table grupos_usuario (id int, nome varchar(50), acessodefault char(1) default '1');"
        "create table relatorios (id int, nome varchar(60), tipo char(1), sistema char(1), nomeArquivo "
        "varchar(60));"
        "insert into grupos_acessos (idGrupo, rotina, acesso, operacao, codModulo) values "
        "(3, 'email_lote', '1', 'ACE', 'Torvik'), (3, 'email_lote', '1', 'EXC', 'Torvik'),"
        "(3, 'email_lote', '1', 'CON', 'Torvik'), (4, 'email_lote', '0', 'ACE', 'Torvik')"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
    catalogo = TAcesso::Create(3);
    AcessoGeral = catalogo.get();
  }
  void TearDown() override { AcessoGeral = nullptr; }
  std::unique_ptr<TFormEmailMonitorLista> abrir(const QString& rotina = QStringLiteral("PORTAL")) {
    auto f = std::make_unique<TFormEmailMonitorLista>(rotina, QString(), nullptr);
    f->Create();
    f->show();
    return f;
  }
  static QString destinatarios(db::DataSet& ds) {
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(QStringLiteral("destinatario")).AsString();
    ds.First();
    return out.join(',');
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  test::ProgramasTeste programas{QStringLiteral("Torvik")};
  std::unique_ptr<TAcesso> catalogo;
};

}  // namespace

TEST_F(EmailMonitor, RowsOfTheRoutineColouredAndFiltered) {
  auto f = abrir();
  EXPECT_EQ(f->Caption(), "Monitor de envio de e-mails");
  EXPECT_EQ(destinatarios(f->tmpLoteEmail), "bia@x.com,caio@x.com,d'avila@x.com,ana@x.com");
  EXPECT_NE(f->ThreadAtualizaGrid(), nullptr);  // the group may see them: refreshed

  const widgets::DataSetModel& m = f->DBGrid1->Model();
  const auto fundo = [&](int row) { return m.data(m.index(row, 0), Qt::BackgroundRole).value<QColor>(); };
  f->tmpLoteEmail.Last();  // the sent row is the current one
  EXPECT_EQ(fundo(3), QColor(0xA2, 0xFD, 0x80));
  EXPECT_EQ(fundo(0), QColor(Qt::red));  // failed
  EXPECT_NE(fundo(1), QColor(Qt::red));  // waiting
  f->tmpLoteEmail.First();
  EXPECT_EQ(fundo(3), QColor(0xCD, 0xFE, 0xBC));
  EXPECT_EQ(fundo(0), QColor(0xFF, 0x80, 0x80));

  f->chkListarNaoEnviados->setChecked(true);
  f->chkListarNaoEnviadosClick();
  EXPECT_EQ(destinatarios(f->tmpLoteEmail), "bia@x.com,caio@x.com,d'avila@x.com");
  f->txtPesquisa->setText(QStringLiteral("D'AV"));  // a quote is just a character
  f->chkListarNaoEnviadosClick();
  EXPECT_EQ(destinatarios(f->tmpLoteEmail), "d'avila@x.com");
  f->txtPesquisa->setText(QStringLiteral("aguard%"));
  f->chkListarNaoEnviadosClick();
  EXPECT_EQ(destinatarios(f->tmpLoteEmail), "");
  f->chkListarNaoEnviados->setChecked(false);
  f->txtPesquisa->setText(QStringLiteral("boas"));
  f->chkListarNaoEnviadosClick();
  EXPECT_EQ(destinatarios(f->tmpLoteEmail), "bia@x.com,d'avila@x.com,ana@x.com");

  // every routine when none is given
  EXPECT_EQ(abrir(QString())->tmpLoteEmail.RecordCount(), 5);
}

TEST_F(EmailMonitor, WithoutAccessTheRowsAreShownOnceAndNeverRefreshed) {
  auto semAcesso = TAcesso::Create(4);
  AcessoGeral = semAcesso.get();
  auto f = abrir();
  EXPECT_EQ(f->tmpLoteEmail.RecordCount(), 4);
  EXPECT_EQ(f->ThreadAtualizaGrid(), nullptr);
}

TEST_F(EmailMonitor, RefreshKeepsTheRowAndDeletingRemovesTheMail) {
  auto f = abrir();
  ASSERT_TRUE(f->tmpLoteEmail.Locate(QStringLiteral("destinatario"), QStringLiteral("bia@x.com")));
  c.Execute(
      QStringLiteral("insert into email_lote (destinatario, assunto, texto, rotina) values "
                     "('zeca@x.com', 'Novo', 'z', 'PORTAL')"));
  f->ThreadAtualizaGrid()->atualizar();
  EXPECT_EQ(f->tmpLoteEmail.RecordCount(), 5);
  EXPECT_EQ(f->tmpLoteEmail.FieldByName(QStringLiteral("destinatario")).AsString(), "bia@x.com");
  const int posicao = f->tmpLoteEmail.RecNo();
  c.Execute(QStringLiteral("delete from email_lote where destinatario = 'bia@x.com'"));
  f->ThreadAtualizaGrid()->atualizar();
  EXPECT_EQ(f->tmpLoteEmail.RecNo(), posicao);  // gone: the same position

  f->tmpLoteEmail.Last();
  const QString ultimo = f->tmpLoteEmail.FieldByName(QStringLiteral("destinatario")).AsString();
  {
    test::Respostas nao{widgets::mrNo};
    f->btnExcluir->click();
  }
  EXPECT_EQ(test::queryText(c, QStringLiteral("select count(*) from email_lote")), "5");
  {
    test::Respostas sim{widgets::mrYes};
    f->btnExcluir->click();
  }
  EXPECT_EQ(test::queryText(
                c, QStringLiteral("select count(*) from email_lote where destinatario = '%1'").arg(ultimo)),
            "0");
  EXPECT_EQ(test::queryText(c, QStringLiteral("select count(*) from email_lote")), "4");
  EXPECT_NE(f->ThreadAtualizaGrid(), nullptr);  // refreshing again
}

TEST_F(EmailMonitor, OneMailShownReadOnly) {
  auto f = abrir();
  ASSERT_TRUE(f->tmpLoteEmail.Locate(QStringLiteral("destinatario"), QStringLiteral("caio@x.com")));
  bool mostrado = false;
  test::quandoModal([&](QWidget* w) {
    auto* m = static_cast<TFormEmailMonitor*>(w);
    mostrado = true;
    EXPECT_EQ(m->Caption(), "E-mail");
    EXPECT_EQ(m->edtDestinatario->text(), "caio@x.com");
    EXPECT_EQ(m->memTexto->toPlainText(), "d");
    EXPECT_TRUE(m->memTexto->isReadOnly());
    EXPECT_TRUE(m->validar());
    m->Close();
  });
  f->btnAlterarClick();
  EXPECT_TRUE(mostrado);
  EXPECT_NE(f->ThreadAtualizaGrid(), nullptr);
}
