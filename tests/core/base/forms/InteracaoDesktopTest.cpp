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

}  // namespace
}  // namespace kelpo::core
