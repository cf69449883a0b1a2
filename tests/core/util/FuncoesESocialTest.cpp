// Refusals of the eSocial triggers, told apart from other database errors.
#include "core/util/FuncoesESocial.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

class FuncoesESocial : public test::ScratchSchemaTest {
 protected:
  // Whether the error the database raises with `mensagem` is recognised.
  bool reconhecido(const char* mensagem) {
    c.Query("select set_config('kelpo_teste.msg', :m, false)", {{"m", QString::fromUtf8(mensagem)}});
    try {
      c.Execute("do $$ begin raise exception '%', current_setting('kelpo_teste.msg'); end $$");
    } catch (const std::exception& e) {
      return ExcecaoTriggerCancelada(e);
    }
    ADD_FAILURE() << "nenhum erro";
    return false;
  }
};

TEST_F(FuncoesESocial, OnlyTheTriggerRefusalsAreRecognised) {
  EXPECT_TRUE(reconhecido("-20020: O registro está pendente de validação no eSocial"));
  EXPECT_TRUE(reconhecido("-20081: O registro possui um evento de exclusão"));
  EXPECT_FALSE(reconhecido("-20084: Não é permitido processamento em paralelo"));
  EXPECT_FALSE(reconhecido("-20300: A nova matrícula deve conter 6 dígitos"));
  EXPECT_FALSE(reconhecido("relation does not exist"));
  EXPECT_TRUE(ExcecaoTriggerCancelada(std::runtime_error("Falha: -20010: Exclusão inválida!")));
}

}  // namespace
}  // namespace kelpo::core
