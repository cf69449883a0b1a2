// Excluding a worker's admission event waits for the events that stand on it.
#include "ui/validation/uCriticasExclusaoS3000.h"

#include "core/base/uBrennExceptions.h"
#include "fixtures/CadastrosTeste.h"
#include "fixtures/QStringPrinter.h"
#include "ui/validation/MensagensTeste.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;
using Json = nlohmann::ordered_json;

namespace {

class CriticasExclusaoS3000 : public ::testing::Test {
 protected:
  CriticasExclusaoS3000() {
    cad.c.Execute("create table esocial_versao (id int primary key, ativo char(1))");
    cad.c.Execute(
        "create table esocial_eventos (id_versao int, tabela_kelpo varchar(60), evento varchar(10), "
        "descricao varchar(100))");
    cad.c.Execute("insert into esocial_versao values (1, '0'), (2, '1')");
    cad.c.Execute(
        "insert into esocial_eventos values (1, 'pessoas_movimentacoes', 'S-2230', 'Antigo'), "
        "(2, 'pessoas_movimentacoes', 'S-2230', 'Afastamento temporário'), (2, 'rescisoes', 'S-2299', "
        "'Desligamento')");
    cad.pessoa(24, "01", "Maria", {{"codigo", "000024"}});
    cad.inserir("pessoas_movimentacoes", {{"id", 7}, {"idPessoa", 24}, {"codMovimentacao", "P1"}});
    cad.inserir("rescisoes", {{"id", 8}, {"idPessoa", 24}});
  }
  void protocolo(int id, const char* tabela, const char* chave, const char* tipo, const char* retorno) {
    cad.inserir("esocial_protocolo", {{"id", id},
                                      {"tabela_kelpo", tabela},
                                      {"chave_kelpo", chave},
                                      {"tipo_informacao", tipo},
                                      {"codigo_retorno", retorno}});
  }
  QStringList validar(const char* rotina, const char* evento) {
    TCriticasExclusaoS3000 v(
        QString::fromLatin1(rotina), QStringLiteral("pessoas"),
        Json{{"id", 24}, {"codigo", "000024"}, {"nome", "Maria"}, {"evtExclusao", evento}});
    v.Validate();
    return test::mensagens(v);
  }
  test::CadastrosTeste cad{{"pessoas", "pessoas_movimentacoes", "rescisoes", "terminoContratos",
                            "esocial_protocolo", "configuracoes", "camposobrigatorios"}};
};

}  // namespace

TEST_F(CriticasExclusaoS3000, StandingEventsAreListedInOneError) {
  protocolo(1, "pessoas_movimentacoes", "7", "INC", "201");
  protocolo(2, "rescisoes", "8", "INC", "");
  // An exclusion, a refused event and another person's row stand on nothing.
  protocolo(3, "pessoas_movimentacoes", "7", "EXC", "201");
  protocolo(4, "rescisoes", "8", "INC", "401");
  protocolo(5, "pessoas_movimentacoes", "99", "INC", "201");
  EXPECT_EQ(validar("FormPessoa", "S-2200"),
            QStringList{
                "Geral|E|id|002|Para excluir o colaborador 000024 - Maria é necessário excluir primeiro as "
                "dependências abaixo: \r     S-2230 - Afastamento temporário\r\n     S-2299 - Desligamento\r\n"});
}

TEST_F(CriticasExclusaoS3000, OnlyTheAdmissionEventOfThePersonFormIsChecked) {
  protocolo(3, "pessoas_movimentacoes", "7", "EXC", "201");
  protocolo(4, "rescisoes", "8", "INC", "401");
  EXPECT_EQ(validar("FORMPESSOA", "S-2200"), QStringList{});
  // Without the protocol table any query would fail: these run none.
  cad.c.Execute("drop table esocial_protocolo");
  EXPECT_EQ(validar("FormPessoa", "S-2299"), QStringList{});
  EXPECT_EQ(validar("FormOutra", "S-2200"), QStringList{});
  EXPECT_THROW(TCriticasExclusaoS3000(QStringLiteral("FormPessoa"), QStringLiteral("pessoas"),
                                      Json{{"id", 24}, {"evtExclusao", "S-2200"}})
                   .Validate(),
               core::EGeneralException);
}
