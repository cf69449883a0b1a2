#include "core/base/uBrennExceptions.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kelpo::core;

TEST(BrennExceptions, EachKindCarriesItsStatusWhateverTheMessage) {
  const EInvalidRequestException pedido(u"a"_qs);
  const EInvalidTokenException token(u"b"_qs);
  const EConflictRequestException conflito(u"c"_qs);
  const EGeneralException geral(u"d"_qs);
  struct Caso {
    const EBrennResponseException& e;
    int codigo;
    const char* titulo;
    const char* inicioExplicacao;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{pedido, 400, "Requisição inválida", "Assinatura do método", "a"},
                        Caso{token, 401, "Não autorizado", "Falha na autenticação token", "b"},
                        Caso{conflito, 409, "Conflito de requisição", "O pedido não pôde", "c"},
                        Caso{geral, 500, "Erro interno", "Falha interna do sistema", "d"}}) {
    EXPECT_EQ(c.e.StatusCode(), c.codigo);
    EXPECT_EQ(c.e.StatusTitle(), QString::fromUtf8(c.titulo));
    EXPECT_TRUE(c.e.StatusMessage().startsWith(QString::fromUtf8(c.inicioExplicacao))) << c.codigo;
    EXPECT_EQ(c.e.Message(), QString::fromUtf8(c.mensagem));
  }
}

TEST(BrennExceptions, GeneralFailureAppendsItsCauseTrimmed) {
  const std::runtime_error causa("  x  ");
  EXPECT_EQ(EGeneralException(QString(), &causa).Message(), u": x");
  EXPECT_EQ(EGeneralException(u"Falha na conexão com o banco de dados"_qs, &causa).Message(),
            u"Falha na conexão com o banco de dados: x");
  // Only the general failure folds the cause into its message.
  EXPECT_EQ(EInvalidTokenException(u"Token de acesso revogado."_qs, &causa).Message(),
            u"Token de acesso revogado.");
}
