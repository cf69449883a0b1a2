#include "core/base/Ganchos.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace kelpo::core {
namespace {

struct GanchoNumero {
  std::function<int()> valor;
};
struct GanchoTexto {
  const char* texto;
};

TEST(Ganchos, InstalledHooksAreFoundByTypeAndLimparRemovesThemAll) {
  TGanchos g;
  EXPECT_EQ(g.obter<GanchoNumero>(), nullptr);
  g.instalar(GanchoNumero{[] { return 1; }});
  g.instalar(GanchoTexto{"a"});
  g.instalar(GanchoNumero{[] { return 2; }});  // replaces
  ASSERT_NE(g.obter<GanchoNumero>(), nullptr);
  EXPECT_EQ(g.obter<GanchoNumero>()->valor(), 2);
  EXPECT_STREQ(g.obter<GanchoTexto>()->texto, "a");
  g.remover<GanchoTexto>();
  EXPECT_EQ(g.obter<GanchoTexto>(), nullptr);
  g.limpar();
  EXPECT_EQ(g.obter<GanchoNumero>(), nullptr);
}

TEST(Ganchos, AHookReadOnAnotherThreadSurvivesItsReplacement) {
  TGanchos g;
  g.instalar(GanchoNumero{[] { return 7; }});
  std::atomic<bool> parar{false};
  std::atomic<int> erros{0};
  std::vector<std::thread> leitores;
  for (int i = 0; i < 4; ++i)
    leitores.emplace_back([&] {
      while (!parar) {
        const auto h = g.obter<GanchoNumero>();
        if (!h || (h->valor() != 7 && h->valor() != 8)) ++erros;
      }
    });
  for (int i = 0; i < 2000; ++i) g.instalar(GanchoNumero{[v = 7 + i % 2] { return v; }});
  parar = true;
  for (auto& t : leitores) t.join();
  EXPECT_EQ(erros, 0);
}

}  // namespace
}  // namespace kelpo::core
