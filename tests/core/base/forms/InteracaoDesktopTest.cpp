#include "core/base/forms/InteracaoDesktop.h"

#include "core/base/uDesktopWebUtil.h"
#include "platform/widgets/ScriptedAnswers.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

using widgets::MsgDlgType;

TEST(InteracaoDesktop, LogicMessagesAndQuestionsBecomeMessageBoxes) {
  TInteracaoDesktop interacao;
  TContexto contexto;
  contexto.interacao = &interacao;
  const TContextoScope escopo(contexto);
  widgets::ScriptedAnswers respostas{widgets::mrOk, widgets::mrNo, widgets::mrCancel};

  mostrarMensagem(QStringLiteral("Processo concluído."), QStringLiteral("Folha"));
  EXPECT_EQ(perguntar(QStringLiteral("Continuar?"), QStringLiteral("Folha"), TResposta::Sim), TResposta::Nao);
  EXPECT_EQ(interacao.perguntaComCancelar(QStringLiteral("Gravar?"), QString(), TResposta::Cancelar),
            TResposta::Cancelar);

  ASSERT_EQ(respostas.messages().size(), 3u);
  EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Processo concluído."));
  EXPECT_EQ(respostas.messages()[0].caption, QStringLiteral("Folha"));
  EXPECT_EQ(respostas.messages()[0].buttons, widgets::mbOK);
  EXPECT_EQ(respostas.messages()[1].type, MsgDlgType::Confirmation);
  EXPECT_EQ(respostas.messages()[1].buttons, widgets::mbYesNo);
  EXPECT_EQ(respostas.messages()[1].defaultResult, widgets::mrYes);
  EXPECT_EQ(respostas.messages()[2].buttons, widgets::mbYesNoCancel);
  EXPECT_EQ(respostas.messages()[2].defaultResult, widgets::mrCancel);
}

TEST(InteracaoDesktop, ClosingAYesNoBoxAnswersNo) {
  TInteracaoDesktop interacao;
  widgets::ScriptedAnswers respostas{widgets::mrCancel};
  EXPECT_EQ(interacao.pergunta(QStringLiteral("Excluir?"), QString(), TResposta::Sim), TResposta::Nao);
}

TEST(InteracaoDesktop, ChoicesKeepReplaceAddAndOccurrencesUseTheBoxes) {
  TInteracaoDesktop interacao;
  widgets::ScriptedAnswers respostas{widgets::mrOk, widgets::mrCancel, widgets::mrNo, widgets::mrCancel,
                                     widgets::mrOk};
  const QStringList opcoes{QStringLiteral("Folha"), QStringLiteral("Férias"), QStringLiteral("Rescisão")};
  EXPECT_EQ(interacao.escolha(QStringLiteral("Qual cálculo?"), QString(), opcoes, 1), 2);
  EXPECT_EQ(interacao.escolha(
                QStringLiteral("Qual?"), QString(),
                {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, 0),
            3);
  EXPECT_EQ(interacao.acaoExistente(QStringLiteral("Já existe."), QString(), TAcaoExistente::Manter),
            TAcaoExistente::Incluir);
  EXPECT_EQ(interacao.acaoExistente(QStringLiteral("Já existe."), QString(), TAcaoExistente::Substituir),
            TAcaoExistente::Manter);  // closing the box keeps the record
  interacao.ocorrencias(QStringLiteral("Importação"),
                        {QStringLiteral("linha 3: CPF inválido"), QStringLiteral("linha 9: sem nome")});
  interacao.ocorrencias(QStringLiteral("Nada"), {});  // nothing found, no box

  ASSERT_EQ(respostas.messages().size(), 5u);
  EXPECT_EQ(respostas.messages()[0].captions, opcoes);
  EXPECT_EQ(respostas.messages()[0].defaultResult, widgets::mrNo);  // the second button
  EXPECT_EQ(respostas.messages()[2].captions,
            QStringList({QStringLiteral("Substituir"), QStringLiteral("Incluir"), QStringLiteral("Manter")}));
  EXPECT_EQ(respostas.messages()[4].text, QStringLiteral("linha 3: CPF inválido\nlinha 9: sem nome"));
  EXPECT_EQ(respostas.messages()[4].caption, QStringLiteral("Importação"));
}

}  // namespace
}  // namespace kelpo::core
