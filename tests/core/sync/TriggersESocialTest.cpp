// The protocol triggers turn eSocial answers into record statuses; a new
// employer gets its first establishment.
#include "core/schema/TriggersESocialProtocolo.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

const char* const kTabelas[] = {
    "create table esocial_protocolo (id bigint primary key, status_gerenciador char(1), chave_kelpo "
    "varchar(50), "
    "id_esocial bigint, tabela_kelpo varchar(30), tabela_esocial varchar(30), versao_leiaute varchar(20), "
    "campo_chave_kelpo varchar(30), codigo_retorno varchar(3), protocolo varchar(256), recibo varchar(256), "
    "codigohierarquia_kelpo varchar(15), esquema varchar(30), iniciovalidade varchar(10), fimvalidade "
    "varchar(10), "
    "tipo_informacao char(3), observacao varchar(20))",
    "create table esocial_protocolo_tmp (id bigint, status_controlador char(1), chave_kelpo varchar(50), "
    "id_esocial "
    "bigint, tabela_kelpo varchar(30), tabela_esocial varchar(30), versao_leiaute varchar(20), "
    "campo_chave_kelpo "
    "varchar(30), codigo_retorno varchar(3), recibo_inc char(1), recibo varchar(256), codigo_hierarquia "
    "varchar(15), esquema varchar(30))",
    "create table esocial_versao (id bigint, versao varchar(10), nomeversaolayout varchar(20), ativo "
    "char(1))",
    "create table fonte (id bigint, esocial_status bigint)",
    "create table hierarquias (codigo varchar(15), nome varchar(60), tipoinscricao char(1), numinscricao "
    "varchar(14), codatividadeeconomica varchar(7), codsrep varchar(2), codfpas varchar(3), "
    "codnaturezajuridica "
    "varchar(4), aliquotarat numeric(5,2), fatorfap numeric(6,4), idprocessorat bigint, idprocessofap "
    "bigint, "
    "numinscricaocei varchar(14))",
    "create table estabelecimentos (id serial, codhierarquia varchar(15), nome varchar(60), tipoinscricao "
    "char(1), "
    "numinscricao varchar(14), codatividadeeconomica varchar(7), tipocontroleponto char(1), aliquotarat "
    "numeric(5,2), fatorfap numeric(6,4), aliquotaratajuste numeric(8,4), idprocessorat bigint, "
    "idprocessofap "
    "bigint, numinscricaocei varchar(14))",
};

class TriggersESocial : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    for (const char* sql : kTabelas) c.Execute(sql);
    for (const auto& t : criarTriggersESocialProtocolo()) c.Execute(t->getTriggerCode());
    c.Execute("insert into esocial_versao values (1, '1', 'V1', '1'), (2, '2', 'V2', '0')");
    c.Execute("insert into fonte values (1, 5), (2, 5)");
    c.Execute(
        "insert into esocial_protocolo (id, chave_kelpo, id_esocial, tabela_kelpo, tabela_esocial, "
        "versao_leiaute, campo_chave_kelpo, codigohierarquia_kelpo) values (1, '1', 10, 'fonte', 'S-2200', "
        "'1', 'id', 'H1'), (2, '2', 20, 'fonte', 'S-2200', '2', 'id', 'H1')");
  }
};

TEST_F(TriggersESocial, AnswersBecomeTheRecordsStatus) {
  struct Caso {
    const char* retorno;
    const char* protocolo;
    const char* recibo;
    const char* status;
  };
  const Caso casos[] = {{"202", "P", "R", "16"},        {"201", "P", "R", "15"},
                        {"201", "P", nullptr, "10"},    {"101", nullptr, nullptr, "11"},
                        {"401", nullptr, nullptr, "6"}, {"401", "P", nullptr, "12"},
                        {"501", "P", nullptr, "99"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.retorno);
    c.Execute("update esocial_protocolo set codigo_retorno = :c, protocolo = :p, recibo = :r where id = 1",
              {{"c", caso.retorno},
               {"p", caso.protocolo ? rtl::Variant(caso.protocolo) : rtl::Variant()},
               {"r", caso.recibo ? rtl::Variant(caso.recibo) : rtl::Variant()}});
    EXPECT_EQ(texto("select esocial_status from fonte where id = 1"), caso.status);
  }
  c.Execute("update fonte set esocial_status = 5");
  c.Execute("update esocial_protocolo set observacao = 'x' where id = 1");
  EXPECT_EQ(texto("select esocial_status from fonte where id = 1"), "5");
  EXPECT_EQ(texto("select count(*) from esocial_protocolo_tmp"), "0");
  // Setting an answer column counts even when the value stays the same.
  c.Execute("update esocial_protocolo set recibo = recibo, observacao = 'y' where id = 1");
  EXPECT_EQ(texto("select esocial_status from fonte where id = 1"), "99");
}

TEST_F(TriggersESocial, RowsOfAnInactiveLayoutWaitOnTheWorkList) {
  c.Execute("update esocial_protocolo set codigo_retorno = '202', recibo = 'R'");
  EXPECT_EQ(texto("select id from esocial_protocolo_tmp"), "2");
  EXPECT_EQ(texto("select esocial_status from fonte order by id"), "16|5");
}

TEST_F(TriggersESocial, NamesFromTheProtocolRowAreCheckedBeforeUse) {
  c.Execute(
      "update esocial_protocolo set tabela_kelpo = 'fonte; drop table fonte', campo_chave_kelpo = 'id'");
  EXPECT_THROW(c.Execute("update esocial_protocolo set codigo_retorno = '202', recibo = 'R' where id = 1"),
               db::EDatabaseError);
  c.Execute("update esocial_protocolo set tabela_kelpo = 'fonte', campo_chave_kelpo = 'id = id or true --'");
  EXPECT_THROW(c.Execute("update esocial_protocolo set codigo_retorno = '202', recibo = 'R' where id = 1"),
               db::EDatabaseError);
  EXPECT_EQ(texto("select esocial_status from fonte order by id"), "5|5");
}

TEST_F(TriggersESocial, ANewEmployerGetsItsFirstEstablishment) {
  c.Execute(
      "insert into hierarquias values ('H1', 'Fazenda', '1', '123', '0111', '03', '604', '4124', null, 1.5, "
      "null, null, null)");
  EXPECT_EQ(
      texto("select codhierarquia, tipocontroleponto, aliquotarat, aliquotaratajuste from estabelecimentos"),
      "H1,2,1,1,5");
  c.Execute(
      "insert into estabelecimentos (codhierarquia, tipoinscricao, numinscricao) values ('H2', '1', '456')");
  c.Execute(
      "insert into hierarquias (codigo, nome, tipoinscricao, numinscricao, aliquotarat) values ('H2', "
      "'Loja', "
      "'1', '456', 2)");
  EXPECT_EQ(texto("select count(*) from estabelecimentos where codhierarquia = 'H2'"), "1");
}

}  // namespace
}  // namespace kelpo::core
