#include "core/base/Contexto.h"
#include "core/util/Variavel.h"
#include "core/util/uSessaoUsuario.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

TEST(Variavel, SharedAndPerUserValuesAreKeptApart) {
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral(
      "create table variaveis (aplicativo varchar(20), modulo varchar(20), rotina varchar(100), "
      "variavel varchar(100), valor text, primary key (aplicativo, modulo, rotina, variavel)); "
      "create table variaveis_usuario (aplicativo varchar(20), modulo varchar(20), rotina varchar(100), "
      "variavel varchar(100), valor text, idUsuario int, "
      "primary key (aplicativo, modulo, rotina, variavel, idUsuario))"));
  TContexto ctx;
  ctx.conexao = &db.connection();
  TContextoScope escopo(ctx);
  {
    TVariavelRotina compartilhada(QStringLiteral("FrmTeste"), -1, false, QStringLiteral("Torvik"));
    EXPECT_EQ(compartilhada.Ler(QStringLiteral("edtNome")), "");  // first use
    EXPECT_FALSE(compartilhada.valorEncontrado());
    compartilhada.Salvar(QStringLiteral("edtNome"), QStringLiteral("geral"));
    compartilhada.Salvar(QStringLiteral("edtVazio"), QString());
    compartilhada.Salvar(QStringLiteral("edtNome"), QString(), QStringLiteral("segunda"));
  }
  TVariavelRotina compartilhada(QStringLiteral("FrmTeste"), -1, false, QStringLiteral("Torvik"));
  TVariavelRotina daAna(QStringLiteral("FrmTeste"), 7, false, QStringLiteral("Torvik"));
  EXPECT_EQ(compartilhada.Ler(QStringLiteral("edtNome")), "segunda");
  EXPECT_TRUE(compartilhada.valorEncontrado());
  // a value saved as "" counts as not saved
  EXPECT_TRUE(compartilhada.temValor(QStringLiteral("edtVazio")));
  EXPECT_EQ(compartilhada.Ler(QStringLiteral("edtVazio")), "");
  EXPECT_FALSE(compartilhada.valorEncontrado());

  EXPECT_EQ(daAna.Ler(QStringLiteral("edtNome")), "");
  daAna.Salvar(QStringLiteral("edtNome"), QStringLiteral("da ana"));
  TVariavelRotina deOutro(QStringLiteral("FrmTeste"), 8, false, QStringLiteral("Torvik"));
  EXPECT_EQ(deOutro.Ler(QStringLiteral("edtNome")), "");
  EXPECT_EQ(TVariavelRotina(QStringLiteral("FrmTeste"), 7, false, QStringLiteral("Torvik"))
                .Ler(QStringLiteral("edtNome")),
            "da ana");
  EXPECT_EQ(TVariavelRotina(QStringLiteral("FrmTeste"), -1, false, QStringLiteral("Torvik"))
                .Ler(QStringLiteral("edtNome")),
            "segunda");
}

TEST(Variavel, SessionValuesAreSharedAcrossScreens) {
  TSessaoUsuario sessao;
  sessao.setForm(QStringLiteral("FrmA"));
  EXPECT_EQ(sessao.Ler(QStringLiteral("edtCodigo")), "");
  sessao.Salvar(QStringLiteral("12"), QStringLiteral("edtCodigo"));
  sessao.setForm(QStringLiteral("FrmB"));
  EXPECT_EQ(sessao.Ler(QStringLiteral("edtCodigo")), "12");
  sessao.Salvar(QStringLiteral("13"), QStringLiteral("edtCodigo"));
  EXPECT_EQ(sessao.Ler(QStringLiteral("edtCodigo")), "13");
}
