// acessos_rotinas follows the catalogues of the active modules: rows added
// once, a point's new description written, an operation's stored one kept.
#include "core/base/Ganchos.h"
#include "core/update/uSincronizacaoAcesso.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class SincronizacaoAcesso : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    catalogoFP = {{"fp_eventos", "Eventos", {{"INC", "Incluir"}, {"EXC", "Excluir"}}},
                  {"", "Sem chave", {{"ACE", "Acessar"}}},
                  {"fp_grupos", "Grupos", {{"ACE", "Acessar"}}}};
    catalogoPTE = {{"fp_grupos", "Grupos de pagamento", {{"ACE", "Acessar"}, {"ALT", "Alterar"}}}};
    ganchos().instalar(
        TCatalogosAcesso{.catalogo = [this](const QString& m) -> const std::vector<TPontoAcessoCatalogo>* {
          if (m == "FP") return &catalogoFP;
          if (m == "PTE") return &catalogoPTE;
          return nullptr;
        }});
  }
  QString linhas() {
    return texto(
        "select string_agg(concat_ws('/', pontoAcesso, operacao, descricao, acao), ', ' "
        "order by pontoAcesso, operacao) from acessos_rotinas");
  }
  std::vector<TPontoAcessoCatalogo> catalogoFP, catalogoPTE;
};

TEST_F(SincronizacaoAcesso, AddsEachPointAndOperationOnceAndRewritesOnlyThePointDescription) {
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  TSincronizacaoAcesso sincronizacao(c(), {"GPE", "FP", "", "PTE"});
  EXPECT_EQ(sincronizacao.SetAcessos(), 5);  // 4 rows, then the later module's description of a shared point
  EXPECT_EQ(linhas(),
            "fp_eventos/EXC/Eventos/Excluir, fp_eventos/INC/Eventos/Incluir, "
            "fp_grupos/ACE/Grupos de pagamento/Acessar, fp_grupos/ALT/Grupos de pagamento/Alterar");

  EXPECT_EQ(sincronizacao.SetAcessos(), 2);  // FP's description first again, PTE's last
  catalogoPTE[0].descricao = "Grupos";
  catalogoFP[0].descricao = "Eventos da folha";
  catalogoFP[0].operacoes[0].descricao = "Incluir evento";
  EXPECT_EQ(TSincronizacaoAcesso(c(), {"FP"}).SetAcessos(), 3);
  EXPECT_EQ(linhas(),
            "fp_eventos/EXC/Eventos da folha/Excluir, fp_eventos/INC/Eventos da folha/Incluir, "
            "fp_grupos/ACE/Grupos/Acessar, fp_grupos/ALT/Grupos de pagamento/Alterar");
}

TEST_F(SincronizacaoAcesso, WithoutCataloguesNothingIsCompared) {
  ganchos().instalar(TCatalogosAcesso{});
  iniciar();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(TSincronizacaoAcesso(c(), {"FP"}).SetAcessos(), -1);
  EXPECT_EQ(texto("select count(*) from acessos_rotinas"), "0");
}

}  // namespace
}  // namespace kelpo::core
