#include "core/base/uExceptions.h"
#include "core/base/Contexto.h"
#include "fixtures/DicionarioTeste.h"
#include "core/util/funcoesDicionario.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

TEST(FuncoesDicionario, TextFromTheDictionaryAndFromLists) {
  test::DicionarioTeste dic;
  test::InteracaoTeste interacao;
  TContexto ctx;
  ctx.interacao = &interacao;
  TContextoScope escopo(ctx);

  EXPECT_EQ(AdicionaTodosOsCamposTag(QStringLiteral("PESSOAS"), QStringLiteral("p")),
            "p.id pid, p.codigo pcodigo, p.nome pnome, p.codhierarquia pcodhierarquia, "
            "p.idestabelecimento pidestabelecimento");
  EXPECT_EQ(AdicionaTodosOsCampos(QStringLiteral("bancos"), QStringLiteral("b")), "b.codigo, b.nome");
  EXPECT_EQ(AdicionaTodosOsCampos(QStringLiteral("nada"), QStringLiteral("n")), "");
  ASSERT_EQ(interacao.mensagens.size(), 1);
  EXPECT_EQ(interacao.mensagens[0],
            QStringLiteral("Tabela ou View não existe na estrutura do banco de dados"));
  EXPECT_EQ(getFieldsWithoutID(QStringLiteral("pessoas")), "codigo, nome, codhierarquia, idestabelecimento");
  EXPECT_EQ(getFieldsWithoutID(QStringLiteral("nada")), "");

  // the list condition binds its values as one array, however many
  const TFragmentoSql processos = getInWhere(QStringLiteral("hist_processo"), icIn, {"fol", "fer"});
  ASSERT_EQ(processos.valores.size(), 1);
  EXPECT_EQ(processos.texto, "hist_processo = any(:" + processos.valores.nameAt(0) + ")");
  EXPECT_EQ(processos.valores.arrayAt(0), (std::vector<rtl::Variant>{rtl::Variant(QStringLiteral("fol")),
                                                                     rtl::Variant(QStringLiteral("fer"))}));
  EXPECT_TRUE(getInWhere(QStringLiteral("f"), icNotIn, {"1"}).texto.startsWith(QLatin1String("f <> all(:")));

  EXPECT_EQ(RemontaStringList({"a", "b", "c", "d", "e"}, 2), QStringList({"a,b", "c,d", "e"}));
  EXPECT_EQ(MontaWhereLista({"1", "2", "3"}, QStringLiteral("x"), 2), "( ( x in (1,2) ) OR ( x in (3) ) )");

  TQueryBuilder b(QStringLiteral("t"), QStringLiteral("a"));
  EXPECT_EQ(addAnd(b), "");
  b.addWhere(QStringLiteral("a.id = 1"));
  EXPECT_EQ(addAnd(b), "and ");
}

TEST(FuncoesDicionario, ExistenceQuestions) {
  test::DicionarioTeste dic;
  test::ScratchSchema db;
  db.connection().Execute(QStringLiteral(
      "create table cargos (id int, codigo varchar(10), nome varchar(40), codHierarquia varchar(10), "
      "codFilial varchar(10), codFamilia varchar(10)); insert into cargos values (1, 'C1', 'a', null, null, "
      "null); "
      "create table hierarquias (codigo varchar(10), nome varchar(40), ctb_codEmpresa varchar(10)); "
      "insert into hierarquias values ('01', 'Matriz', ' '), ('0101', 'Filial', '7'), ('02', 'Outra', null); "
      "create table grupos_usuario_hierarq (idGrupo int, codHierarquia varchar(10)); "
      "create table camposobrigatorios (rotina varchar(40), campo varchar(40)); "
      "insert into camposobrigatorios values ('FrmCargo', 'nome')"));
  test::UsuarioTeste usuario;
  TContexto ctx;
  ctx.conexao = &db.connection();
  ctx.usuario = &usuario;
  TContextoScope escopo(ctx);

  EXPECT_TRUE(IsCodigoExiste(QStringLiteral(" cargos "), QStringLiteral("codigo"), QStringLiteral("C1"), 0));
  EXPECT_FALSE(IsCodigoExiste(QStringLiteral("cargos"), QStringLiteral("codigo"), QStringLiteral("C1"), 1));
  EXPECT_FALSE(
      IsCodigoExiste(QStringLiteral("cargos"), QStringLiteral("codigo"), QStringLiteral("x' or 'a'='a"), 0));
  EXPECT_THROW(IsCodigoExiste(QStringLiteral("cargos"), QStringLiteral("codigo = codigo or 1"),
                              QStringLiteral("C1"), 0),
               EArgumentoInvalido);
  EXPECT_TRUE(campoObrigatorio(QStringLiteral("FrmCargo"), QStringLiteral("NOME")));
  EXPECT_FALSE(campoObrigatorio(QStringLiteral("FrmCargo"), QStringLiteral("codigo")));

  EXPECT_TRUE(hierarquiaTemFilhos(QStringLiteral("01")));
  EXPECT_FALSE(hierarquiaTemFilhos(QStringLiteral("02")));
  EXPECT_FALSE(hierarquiaTemFilhos(QStringLiteral("  ")));
  EXPECT_FALSE(hierarquiaTemFilhos(QStringLiteral("_")));

  EXPECT_FALSE(GetHierarquiaPodeIntegrar(QStringLiteral("01"), {}));  // blank
  EXPECT_TRUE(GetHierarquiaPodeIntegrar(QStringLiteral(" 0101 "), {}));
  EXPECT_FALSE(GetHierarquiaPodeIntegrar(QStringLiteral("99"), {}));
}

TEST(FuncoesDicionario, DataSetAsJson) {
  db::MemDataSet d;
  EXPECT_EQ(DataSetToJsonString(&d), "");
  d.AddField(QStringLiteral("nome"), rtl::Variant::Type::String, 20);
  d.AddField(QStringLiteral("id"), rtl::Variant::Type::Integer);
  d.AddField(QStringLiteral("ativo"), rtl::Variant::Type::Boolean);
  d.AddField(QStringLiteral("valor"), rtl::Variant::Type::Currency);
  d.CreateDataSet();
  d.Append();
  d.FieldByName(QStringLiteral("valor")).SetAsString(QStringLiteral("4,5"));
  d.Post();
  d.Append();
  d.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Zé"));
  d.FieldByName(QStringLiteral("id")).SetAsInteger(3);
  d.FieldByName(QStringLiteral("ativo")).SetAsBoolean(true);
  d.Post();
  EXPECT_EQ(DataSetToJsonString(&d),
            QStringLiteral("[{\"nome\":\"\",\"id\":0,\"ativo\":false,\"valor\":\"4,5\"},"
                           "{\"nome\":\"Zé\",\"id\":3,\"ativo\":true,\"valor\":\"\"}]"));
  d.Edit();  // a dataset being edited gives its current row only
  EXPECT_EQ(DataSetToJsonString(&d).count(QLatin1Char('{')), 1);
}
