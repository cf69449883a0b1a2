#include "core/base/Contexto.h"
#include "core/db/Connection.h"
#include "ui/shell/forms/FrmBancoDados.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace kelpo;
using namespace kelpo::ui::shell;

namespace {

// Messages in order; questions answer Yes.
struct Roteiro : core::IInteracao {
  QStringList falas;
  void mensagem(const QString& texto, const QString&) override { falas << texto; }
  core::TResposta pergunta(const QString& texto, const QString&, core::TResposta) override {
    falas << u"?"_qs + texto;
    return core::TResposta::Sim;
  }
};

class BancoDados : public ::testing::Test {
 protected:
  void SetUp() override {
    arquivo = dir.filePath(u"Config.ini"_qs);
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write("[DATABASE]\r\nultimobanco=VELHO\r\n[VELHO]\r\nservidor=x\r\nchaveDesconhecida=1\r\n");
    f.close();
    qputenv("KELPO_CONFIG", arquivo.toUtf8());
    ctx.interacao = &roteiro;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  void TearDown() override { qunsetenv("KELPO_CONFIG"); }
  QByteArray conteudo() const {
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

  QTemporaryDir dir;
  QString arquivo;
  test::ScratchSchema schema;
  Roteiro roteiro;
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

}  // namespace

TEST_F(BancoDados, AddsATestedSectionAndDeletesAWholeOne) {
  auto lista = widgets::Form::create<TFormBancoDadosLista>();
  ASSERT_EQ(lista->lstBancos->count(), 1);  // DATABASE is not listed
  EXPECT_EQ(lista->property("db").toString(), "VELHO");

  // the editor: no name first, then a wrong password, then the right settings
  int tentativa = 0;
  lista->aoAbrirEditor = [&](TFormConexao& e) {
    EXPECT_EQ(e.cmbBanco->currentText(), "PostgreSQL");
    EXPECT_TRUE(e.txtServidor->isEnabled());
    EXPECT_TRUE(e.txtPorta->isEnabled());
    QTimer::singleShot(0, &e, [&] {
      e.btnSalvar->click();  // no database name
      e.txtDatabase->setText(QString::fromUtf8(qgetenv("PGDATABASE")));
      e.txtServidor->setText(QString::fromUtf8(qgetenv("PGHOST")));
      e.txtPorta->setText(QString::fromUtf8(qgetenv("PGPORT")));
      e.txtUsuario->setText(u"ninguem_aqui"_qs);
      e.btnSalvar->click();  // refused by the server: stays open
      ++tentativa;
      e.txtUsuario->setText(QString::fromUtf8(qgetenv("PGUSER")));
      e.txtSchema->setText(schema.name());
      e.txtSenha->setText(u"s3nh@"_qs);
      e.btnSalvar->click();
    });
  };
  lista->btnIncluirClick();
  EXPECT_EQ(tentativa, 1);
  ASSERT_GE(roteiro.falas.size(), 2);
  EXPECT_EQ(roteiro.falas[0], "O nome do banco de dados deve ser informado.");
  ASSERT_EQ(lista->lstBancos->count(), 2);
  const QString nome = QString::fromUtf8(qgetenv("PGDATABASE"));
  EXPECT_EQ(lista->db(), nome);
  EXPECT_FALSE(conteudo().contains("s3nh@"));  // enciphered
  core::TConnection conexao;
  ASSERT_TRUE(conexao.loadConfig(nome));
  EXPECT_EQ(conexao.password(), "s3nh@");
  EXPECT_EQ(conexao.getSchema(), schema.name());

  lista->lstBancos->setCurrentRow(0);
  lista->btnExcluirClick();
  EXPECT_EQ(roteiro.falas.last(), "?Confirma a exclusão do registro?");
  EXPECT_EQ(lista->lstBancos->count(), 1);
  EXPECT_FALSE(conteudo().contains("VELHO]"));
  EXPECT_FALSE(conteudo().contains("chaveDesconhecida"));
  EXPECT_TRUE(conteudo().contains("ultimobanco"));
}
