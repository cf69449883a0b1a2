#include "core/base/Contexto.h"
#include "core/base/uDesktopWebUtil.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelpo::core {
namespace {

// Keeps what it is told and asked, and answers with `resposta`.
struct InteracaoGravadora : IInteracao {
  struct Chamada {
    const char* tipo;
    QString texto, titulo;
    TResposta padrao = TResposta::Sim;
  };
  std::vector<Chamada> chamadas;
  TResposta resposta = TResposta::Sim;

  void mensagem(const QString& texto, const QString& titulo) override {
    chamadas.push_back({"mensagem", texto, titulo});
  }
  TResposta pergunta(const QString& texto, const QString& titulo, TResposta padrao) override {
    chamadas.push_back({"pergunta", texto, titulo, padrao});
    return resposta;
  }
  TResposta perguntaComCancelar(const QString& texto, const QString& titulo, TResposta padrao) override {
    chamadas.push_back({"perguntaComCancelar", texto, titulo, padrao});
    return resposta;
  }
};

TEST(UserMessage, ReachesTheContextsInteraction) {
  struct Caso {
    int flags;
    TResposta resposta;
    const char* tipo;
    TResposta padrao;
    int botao;
  };
  using enum TResposta;
  const Caso casos[] = {
      {MB_OK | MB_ICONWARNING, Sim, "mensagem", Sim, IDOK},
      {MB_YESNO | MB_DEFBUTTON2, Sim, "pergunta", Nao, IDYES},
      {MB_YESNO | MB_ICONQUESTION, Nao, "pergunta", Sim, IDNO},
      {MB_OKCANCEL | MB_DEFBUTTON2, Sim, "pergunta", Nao, IDOK},
      {MB_OKCANCEL, Nao, "pergunta", Sim, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, Cancelar, "perguntaComCancelar", Cancelar, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, Sim, "perguntaComCancelar", Nao, IDYES},
      {MB_YESNOCANCEL, Nao, "perguntaComCancelar", Sim, IDNO},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.flags);
    InteracaoGravadora interacao;
    interacao.resposta = c.resposta;
    TContexto ctx;
    ctx.interacao = &interacao;
    TContextoScope escopo(ctx);
    EXPECT_EQ(UserMessage(u"Confirma?"_qs, u"Atenção"_qs, c.flags), c.botao);
    ASSERT_EQ(interacao.chamadas.size(), 1u);
    const auto& chamada = interacao.chamadas.front();
    EXPECT_STREQ(chamada.tipo, c.tipo);
    EXPECT_EQ(chamada.texto, u"Confirma?");
    EXPECT_EQ(chamada.titulo, u"Atenção");
    EXPECT_EQ(chamada.padrao, c.padrao);
  }
}

TEST(UserMessage, WithoutAnInteractionAQuestionTakesItsDefault) {
  ASSERT_EQ(contextoAtual().interacao, nullptr);
  struct Caso {
    int flags;
    int botao;
  };
  const Caso casos[] = {
      {MB_OK, IDOK},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(UserMessage(u"Confirma?"_qs, u"Atenção"_qs, c.flags), c.botao);
  }
  EXPECT_EQ(perguntar(u"Confirma?"_qs, u"Atenção"_qs, TResposta::Nao), TResposta::Nao);
}

TEST(UserMessage, AnInteractionWithoutCancelAsksYesOrNo) {
  struct SoSimNao : IInteracao {
    TResposta recebido = TResposta::Sim;
    void mensagem(const QString&, const QString&) override {}
    TResposta pergunta(const QString&, const QString&, TResposta padrao) override {
      recebido = padrao;
      return TResposta::Sim;
    }
  } interacao;
  TContexto ctx;
  ctx.interacao = &interacao;
  TContextoScope escopo(ctx);
  EXPECT_EQ(UserMessage(u"Salvar?"_qs, u"Atenção"_qs, MB_YESNOCANCEL | MB_DEFBUTTON3), IDYES);
  EXPECT_EQ(interacao.recebido, TResposta::Nao);  // a cancelling default becomes no
}

}  // namespace
}  // namespace kelpo::core
