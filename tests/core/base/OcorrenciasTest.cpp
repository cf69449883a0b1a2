#include "core/base/Contexto.h"
#include "core/base/Ocorrencias.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

// Remembers what reached the user and answers as told.
class InteracaoRegistra : public IInteracao {
 public:
  bool resposta = true;
  int vezes = 0;
  TListaOcorrencias erros, advertencias, criticas;
  QString titulo;

  void mensagem(const QString&, const QString&) override {}
  TResposta pergunta(const QString&, const QString&, TResposta padrao) override { return padrao; }
  bool ocorrencias(const TListaOcorrencias* e, const TListaOcorrencias* a, const TListaOcorrencias* c,
                   const QString& t, bool) override {
    ++vezes;
    erros = e ? *e : TListaOcorrencias{};
    advertencias = a ? *a : TListaOcorrencias{};
    criticas = c ? *c : TListaOcorrencias{};
    titulo = t;
    return resposta;
  }
};

TEST(Ocorrencias, CollectorKeepsOrderAndCopiesItself) {
  TOcorrencias o;
  o.addErros(QStringLiteral("e1"));
  o.addAdvertencia(QStringLiteral("a1"), {QStringLiteral("d1"), QStringLiteral("d2")});
  o.addCriticas(QStringLiteral("c1"));
  o.addErros(QStringLiteral("e1"));
  o.copiar(o);
  EXPECT_EQ(o.getErros().size(), 4);
  EXPECT_EQ(o.getAdvertencias().at(1).detalhes, (QStringList{QStringLiteral("d1"), QStringLiteral("d2")}));
  EXPECT_TRUE(o.foundOcorrencias());
  o.clear();
  EXPECT_FALSE(o.foundOcorrencias());
}

TEST(Ocorrencias, NothingToShowAnswersTrueWithoutAskingAndHeadlessRefusesTheRest) {
  InteracaoRegistra interacao;
  TContextoScope escopo(TContexto{.interacao = &interacao});
  TOcorrencias o;
  EXPECT_TRUE(o.viewOcorrencias());
  const TListaOcorrencias vazia;
  EXPECT_TRUE(mostrarOcorrencias(&vazia, nullptr, &vazia));
  EXPECT_EQ(interacao.vezes, 0);

  o.addAdvertencia(QStringLiteral("a"));
  EXPECT_TRUE(o.viewOcorrencias(QStringLiteral("Título")));
  EXPECT_EQ(interacao.vezes, 1);
  EXPECT_EQ(interacao.advertencias, o.getAdvertencias());
  EXPECT_EQ(interacao.titulo, QStringLiteral("Título"));

  TContextoScope semInteracao(TContexto{});
  EXPECT_FALSE(o.viewOcorrencias());
  IInteracao* padrao = &interacao;
  EXPECT_FALSE(padrao->IInteracao::ocorrencias(nullptr, &o.getAdvertencias(), nullptr, {}, false));
}

}  // namespace
}  // namespace kelpo::core
