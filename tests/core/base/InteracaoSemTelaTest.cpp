#include "core/base/Contexto.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

// The web API and tests: no window, every question answered by its default, messages kept.
TEST(InteracaoSemTela, QuestionsTakeTheirDefaultAndMessagesAreCollected) {
  TInteracaoSemTela interacao;
  TContexto contexto;
  contexto.interacao = &interacao;
  const TContextoScope escopo(contexto);
  mostrarMensagem(QStringLiteral("Processo concluído."), QStringLiteral("Folha"));
  EXPECT_EQ(perguntar(QStringLiteral("Continuar?"), QString(), TResposta::Nao), TResposta::Nao);
  EXPECT_EQ(interacao.perguntaComCancelar(QStringLiteral("Gravar?"), QString(), TResposta::Cancelar),
            TResposta::Cancelar);
  EXPECT_EQ(
      interacao.escolha(QStringLiteral("Qual?"), QString(), {QStringLiteral("a"), QStringLiteral("b")}, 1),
      1);
  EXPECT_EQ(interacao.acaoExistente(QStringLiteral("Existe."), QString(), TAcaoExistente::Incluir),
            TAcaoExistente::Incluir);
  interacao.ocorrencias(QStringLiteral("Carga"), {QStringLiteral("linha 1"), QStringLiteral("linha 2")});
  interacao.progresso(QStringLiteral("Calculando"), 1, 10);
  EXPECT_FALSE(interacao.cancelado());
  EXPECT_EQ(interacao.mensagens(),
            QStringList({QStringLiteral("Processo concluído."), QStringLiteral("linha 1\nlinha 2")}));
}

}  // namespace
}  // namespace kelpo::core
