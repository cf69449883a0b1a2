#include "core/base/ModeloTexto.h"
#include "core/base/uExceptions.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

TEST(ModeloTexto, FillsEveryPlaceholderAndIndentsBlocksAtTheirPlace) {
  const char16_t* const modelo =
      uR"(begin
if {{condicao}} then
  {{corpo}}
end if;
raise exception '{{condicao}}: %', '{}';
end;)";
  EXPECT_EQ(preencherModelo(modelo, {{"condicao", "new.a <> old.a"}, {"corpo", "x := 1;\ny := 2;"}}),
            "begin\nif new.a <> old.a then\n  x := 1;\n  y := 2;\nend if;\n"
            "raise exception 'new.a <> old.a: %', '{}';\nend;");
  // A placeholder inside a line takes the value as it is.
  EXPECT_EQ(preencherModelo(u"a := {{v}};", {{"v", "f(1,\n2)"}}), "a := f(1,\n2);");
  // Text without placeholders passes unchanged, braces and dollar quotes included.
  EXPECT_EQ(preencherModelo(u"v := '{a}'; $x$ {b} $x$"), "v := '{a}'; $x$ {b} $x$");
}

TEST(ModeloTexto, AMissingOrUnusedValueIsRefused) {
  struct Caso {
    const char16_t* modelo;
    TValoresModelo valores;
    const char* mensagem;
  };
  const Caso casos[] = {
      {u"select {{coluna}} from t", {}, "{{coluna}}"},
      {u"select 1", {{"sobra", "x"}}, "{{sobra}}"},
      {u"select {{a}}", {{"a", "1"}, {"b", "2"}}, "{{b}}"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    try {
      preencherModelo(c.modelo, c.valores);
      ADD_FAILURE() << "accepted";
    } catch (const EArgumentoInvalido& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.mensagem))) << e.Message();
    }
  }
}

}  // namespace
}  // namespace kelpo::core
