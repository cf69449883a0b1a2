#include "core/base/Contexto.h"
#include "fixtures/DicionarioTeste.h"
#include "core/util/funcoesAvaliacao.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::core;

namespace {

using Banco = test::BancoTeste;

}  // namespace

TEST(Avaliacao, AnsweredShareAndLabels) {
  Banco b(
      "create table avaliacoes_desempenho (id int, nome text, codQuestionario text); "
      "create table avaliacao_matriz_pessoas (id int, idAvaliacao int, statusResposta text); "
      "insert into avaliacoes_desempenho values (1, 'Anual', 'Q1'), (2, 'Sem', null), (3, 'Vazia', 'Q1'); "
      "insert into avaliacao_matriz_pessoas values (1, 1, '3'), (2, 1, '1'), (3, 1, null), (4, 2, '3')");
  EXPECT_EQ(getPercentualAvaliacaoRespondida(1, {}), rtl::Currency::fromRaw(333300));
  b.db.connection().Execute(
      QStringLiteral("update avaliacao_matriz_pessoas set statusResposta = '3' where id = 2"));
  EXPECT_EQ(getPercentualAvaliacaoRespondida(1, QStringLiteral("Q1")), rtl::Currency::fromRaw(666700));
  EXPECT_EQ(getPercentualAvaliacaoRespondida(2, {}), rtl::Currency(0));  // no questionnaire: not counted
  EXPECT_EQ(getPercentualAvaliacaoRespondida(3, {}), rtl::Currency(0));  // empty matrix

  EXPECT_EQ(getDescricaoPessoa(QStringLiteral("C"), 9, QStringLiteral("0012"), QStringLiteral("Ana"),
                               QStringLiteral("0102"), QStringLiteral("123")),
            "           Ana - ID: 9 - Mat.: 0012 - CPF: 123");
  EXPECT_TRUE(
      getDescricaoPessoa(QStringLiteral("E"), 9, {}, QStringLiteral("Ana"), QStringLiteral("0102"), {})
          .contains(QStringLiteral(" ( Alçada ")));
  EXPECT_EQ(getDescricaoFormaAvaliacao(QStringLiteral("3")), "Gestores e colaboradores se avaliam");
  EXPECT_EQ(getDescricaoFormaPesquisa(QStringLiteral("N")), "Permite identificar os colaboradores");
  EXPECT_EQ(getDescricaoFormaCalculoFinal(QStringLiteral("X")), "");
}

TEST(Avaliacao, EvaluationsOfAGoal) {
  Banco b(
      "create table avaliacoes_desempenho (id int, nome text, codQuestionario text); "
      "create table aval_categorias (id int, idAvaliacao int); "
      "create table aval_perguntas (id int, idCategoria int, idMeta int); "
      "create table aval_respostas (id int, idPergunta int, valor text); "
      "insert into avaliacoes_desempenho values (1, 'Anual', 'Q'); insert into aval_categorias values (10, "
      "1); "
      "insert into aval_perguntas values (100, 10, 7); insert into aval_respostas values (1, 100, null)");
  QStringList lista{QStringLiteral("velho")};
  EXPECT_FALSE(getStatusMetaRespondida(lista, 7));
  EXPECT_TRUE(getStatusMetaVinculada(lista, 7));
  EXPECT_EQ(lista, QStringList({"1 - Anual"}));
  b.db.connection().Execute(QStringLiteral("update aval_respostas set valor = '5'"));
  EXPECT_TRUE(getStatusMetaRespondida(lista, 7));
  EXPECT_EQ(lista.size(), 2);
}
