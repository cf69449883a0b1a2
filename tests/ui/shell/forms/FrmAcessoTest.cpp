#include "core/base/Contexto.h"
#include "core/db/Connection.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"
#include "ui/shell/forms/FrmAcesso.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace kelpo;
using namespace kelpo::ui::shell;

namespace {

// A Config.ini of one section, without `ultimobanco`, on the scratch schema;
// the per-user settings in a folder of their own.
class DialogoAcesso : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(
        u"create table usuarios (id int, idgrupo int, usuario varchar(20), nome varchar(20),"
        " email varchar(60), senha varchar(250), status char(1));"
        "create table grupos_usuario (id int, nome varchar(40));"
        "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(13));"
        "create table grupos_usuario_depart (idGrupo int, codDepartamento varchar(13));"
        "create table hierarquias (codigo varchar(13))"_qs);
    c.Execute(u"insert into usuarios values (5, 1, 'ana', 'Ana', '', :h, 'A')"_qs,
              {{u"h"_qs, crypto::HashPassword(u"SENHA#1"_qs, 1000)}});
    QFile f(dir.filePath(u"Config.ini"_qs));
    f.open(QIODevice::WriteOnly);
    f.write("[UNICO]\r\nservidor=" + qgetenv("PGHOST") + "\r\nporta=" + qgetenv("PGPORT") +
            "\r\ndatabase=" + qgetenv("PGDATABASE") + "\r\nusuario=" + qgetenv("PGUSER") +
            "\r\nschema=" + schema.name().toUtf8() + "\r\n");
    f.close();
    qputenv("KELPO_CONFIG", dir.filePath(u"Config.ini"_qs).toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(u"cfg"_qs).toUtf8());
    ctx.interacao = &interacao;
  }
  void TearDown() override {
    qunsetenv("KELPO_CONFIG");
    qunsetenv("XDG_CONFIG_HOME");
  }

  QTemporaryDir dir;
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TInteracaoSemTela interacao;
  core::TContexto ctx;
};

}  // namespace

TEST_F(DialogoAcesso, ALoneSectionIsChosenAndArgumentsPrefillTheLogin) {
  const core::TContextoScope escopo(ctx);
  core::TConnection anterior;
  anterior.setDefaultConnection();
  {
    auto d = widgets::Form::create<TFormAcesso>(QStringList{u"-USER= ana "_qs, u"-Pwd= senha#1 "_qs});
    EXPECT_EQ(d->cmbdb->currentText(), "UNICO");
    EXPECT_EQ(d->txtUsuario->text(), "ana");
    EXPECT_EQ(d->txtSenha->text(), "senha#1");
    EXPECT_NE(core::oConexao, &anterior);  // the chosen database's connection is the default
    ASSERT_TRUE(d->isValidLogin(true));
    const auto usuario = d->takeUsuario();
    EXPECT_EQ(usuario->id(), 5);
  }
  EXPECT_EQ(core::oConexao, nullptr);  // the dialog's connection, not taken, went with it
  anterior.setDefaultConnection();
  {
    // the last login is remembered; a wrong password keeps the dialog open with 005
    auto d = widgets::Form::create<TFormAcesso>();
    EXPECT_EQ(d->txtUsuario->text(), "ana");
    d->txtSenha->setText(u"errada"_qs);
    EXPECT_FALSE(d->isValidLogin(true));
    EXPECT_EQ(interacao.mensagens(), QStringList{u"005 - Login e senha inválidos."_qs});
  }
}

TEST_F(DialogoAcesso, AnEmptySchemaGetsTheEssentialStructureBeforeTheLogin) {
  // a dictionary of one table the schema lacks
  auto estrutura = std::make_unique<core::TEstruturaAbstract>();
  auto tabela = std::make_unique<core::TTabela>(u"departamentos"_qs, u"teste"_qs);
  tabela->addCampo(std::make_unique<core::TCampo>(u"codigo"_qs, u"c"_qs, core::tcVarchar, 13, core::tcNull));
  tabela->enableLog(false);
  estrutura->Estrutura().addTabela(std::move(tabela));
  const auto anterior = core::publicarDicionario(core::congelarEstrutura(std::move(estrutura)));
  const core::TContextoScope escopo(ctx);
  auto d = widgets::Form::create<TFormAcesso>(QStringList{u"-user=ana"_qs, u"-pwd=senha#1"_qs});
  ASSERT_TRUE(d->isValidLogin(true));
  EXPECT_EQ(interacao.mensagens().value(0),
            "O sistema fará a checagem da estrutura essencial dos dados agora.");
  EXPECT_FALSE(c.Query(u"select to_regclass('departamentos')"_qs).rows.front()[0].isNull());

  // with the version row in place nothing is checked
  c.Execute(u"create table bancodados (versao varchar(30))"_qs);
  interacao = core::TInteracaoSemTela();
  auto outro = widgets::Form::create<TFormAcesso>(QStringList{u"-user=ana"_qs, u"-pwd=senha#1"_qs});
  ASSERT_TRUE(outro->isValidLogin(true));
  EXPECT_TRUE(interacao.mensagens().isEmpty());
  core::publicarDicionario(anterior);
}
