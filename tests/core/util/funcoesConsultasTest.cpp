#include "core/base/uExceptions.h"
#include "core/base/Contexto.h"
#include "fixtures/DicionarioTeste.h"
#include "core/util/funcoesConsultas.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

TEST(Consultas, NamesByCode) {
  test::DicionarioTeste dic;
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral(
      "create table cargos (codigo varchar(10), nome char(20), codFamilia varchar(10), codHierarquia "
      "varchar(10), "
      "codFilial varchar(10)); create table bancos (codigo varchar(10), nome char(20)); "
      "create table cs_familias_cargos (codigo varchar(10), nome varchar(40)); "
      "create table pessoas (id int, codigo varchar(10), nome varchar(40), codHierarquia varchar(10), "
      "idEstabelecimento int); "
      "insert into cargos values ('C1', 'Analista', 'F1', '01', null), ('C2', 'Chefe', null, '02', null); "
      "insert into bancos values ('001', 'Banco'); insert into cs_familias_cargos values ('F1', 'Técnicos'); "
      "insert into pessoas values (12, '0012', 'Ana', '01', null)"));
  test::UsuarioTeste usuario;
  usuario.hierarquias = {QStringLiteral("01")};
  TContexto ctx;
  ctx.conexao = &db.connection();
  ctx.usuario = &usuario;
  TContextoScope escopo(ctx);

  EXPECT_EQ(getNomeCargo(QStringLiteral("C1")), "Analista");  // char padding trimmed
  EXPECT_EQ(getNomeCargo(QStringLiteral("C9")), "");
  EXPECT_EQ(getNomeCargo(QStringLiteral("C2")), "");  // another employer's row is not seen
  EXPECT_EQ(getNomeCargo(QStringLiteral("x' or '1'='1")), "");
  EXPECT_EQ(getNomeBanco(QStringLiteral("001")), "Banco" + QString(15, QLatin1Char(' ')));  // kept as stored
  EXPECT_EQ(getNomeFamiliaDoCargo(QStringLiteral("C1")), QStringLiteral("Técnicos"));

  EXPECT_EQ(getDadoTabela(QStringLiteral("cargos"), QStringLiteral("codigo"), QStringLiteral("codFamilia"),
                          QStringLiteral("C1"))
                .toString(),
            "F1");
  EXPECT_EQ(
      getDadoTabela(QStringLiteral("cargos"), QStringLiteral("codigo"), QStringLiteral("nome"), QString())
          .toString(),
      "");
  EXPECT_THROW(getDadoTabela(QStringLiteral("cargos"), QStringLiteral("codigo"),
                             QStringLiteral("nome; drop table x"), QStringLiteral("C1")),
               EArgumentoInvalido);
  EXPECT_EQ(getPessoa(QStringLiteral("12"), 0, true), "0012");
  EXPECT_EQ(getPessoa(QStringLiteral("12"), 1, true), "Ana");
  EXPECT_EQ(getPessoa(QStringLiteral("12"), 2, true), "");
}

TEST(Consultas, FixedCodeTables) {
  struct Case {
    const char* letras;
    const char* numero;
  };
  for (const Case& c : {Case{"f", "1"}, Case{"FR", "6"}, Case{"mi", "4"}, Case{"FA", "6"}, Case{"", "6"},
                        Case{"X", "0"}, Case{" v ", "3"}}) {
    SCOPED_TRACE(c.letras);
    EXPECT_EQ(GetNumeroDeficiencia(QString::fromLatin1(c.letras)), c.numero);
  }
  EXPECT_TRUE(isTSV(QStringLiteral("701")));
  EXPECT_FALSE(isTSV(QStringLiteral("101")));
  EXPECT_TRUE(isTSV(QStringLiteral("109")));
  EXPECT_FALSE(isAcordo(QStringLiteral("07"), 0));
  EXPECT_TRUE(isAcordo(QStringLiteral("07"), 1));
  EXPECT_EQ(GetDescricaoTipoContrato(QStringLiteral("n")), "Indeterminado");
  EXPECT_EQ(GetDescricaoTipoContrato(QStringLiteral("Z")), "");
  EXPECT_EQ(getNomeTipoPessoa(QStringLiteral("S")), "Servidor");
  EXPECT_EQ(getTipoContratoColaborador(QStringLiteral("S")), QStringLiteral("Estatutário"));
  EXPECT_EQ(getTipoContratoColaborador(QStringLiteral(" S")), "");
  EXPECT_EQ(getFieldMulta(true, true), "Fgts_percentualMultaAprAcr");
  EXPECT_EQ(getFieldMulta(false, false), "Fgts_percentualMulta");
  EXPECT_EQ(getTipoRescisao(QStringLiteral("J2")), "J");
}
