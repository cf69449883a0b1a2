// The generated audit triggers write the trail of every change, with the
// session's user and module when the session told them.
#include "core/schema/ManutencaoLog.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

std::unique_ptr<TCampo> campo(const char* nome, TTipo tipo, int tamanho = 0, TNulo nulo = tcNull) {
  return std::make_unique<TCampo>(nome, nome, tipo, tamanho, 0, nulo);
}

std::unique_ptr<TDatabase> dicionario() {
  auto db = std::make_unique<TDatabase>();
  db->addModulo("T");
  auto ocorrencias = std::make_unique<TTabela>("log_ocorrencias", "Tabela Log sistema");
  ocorrencias->addCampo(campo("ID", tcAutoInt));
  for (const char* c : {"usuario", "sistema", "versao", "maquina", "ip"})
    ocorrencias->addCampo(campo(c, tcVarchar, 70));
  ocorrencias->addCampo(std::make_unique<TCampo>("dataHora", "Data", tcTimeStamp, tcNull, "NOW"));
  ocorrencias->addCampo(campo("operacao", tcVarchar, 50));
  ocorrencias->addCampo(campo("tabela", tcVarchar, 64));
  ocorrencias->addCampo(campo("chave", tcVarchar, 255));
  ocorrencias->addCampo(campo("formulario", tcVarchar, 100));
  ocorrencias->setPrimaryKey(QStringList{"ID"});
  ocorrencias->enableLog(false);
  TTabela* o = db->addTabela(std::move(ocorrencias));
  auto detalhes = std::make_unique<TTabela>("log_detalhes", "Itens das ocorrências");
  detalhes->addCampo(campo("ID", tcAutoInt));
  detalhes->addCampo(campo("idLog", tcInt, 0, tcNotNull));
  detalhes->addCampo(campo("campo", tcVarchar, 64));
  detalhes->addCampo(campo("valorAntigo", tcVarchar, 255));
  detalhes->addCampo(campo("valorNovo", tcVarchar, 255));
  detalhes->addForeignKey({"idLog"}, o, {"ID"}, tfCascade, tfRestrict, true);
  detalhes->enableLog(false);
  db->addTabela(std::move(detalhes));

  auto auditada = std::make_unique<TTabela>("auditada", "Auditada");
  auditada->addCampo(campo("a", tcInt, 0, tcNotNull));
  auditada->addCampo(campo("b", tcVarchar, 5, tcNotNull));
  auditada->addCampo(campo("texto", tcVarchar, 300));
  auditada->addCampo(campo("foto", tcBlob));
  auditada->addCampo(campo("dia", tcDate));
  auditada->addCampo(campo("senha", tcVarchar, 50));
  auditada->getCampo("senha")->setSegredo(true);
  auditada->setPrimaryKey(QStringList{"a", "b"});
  auditada->setTriggerLog("auditada");
  db->addTabela(std::move(auditada));
  auto semChave = std::make_unique<TTabela>("sem_chave", "Sem chave");
  semChave->addCampo(campo("valor", tcInt));
  semChave->setTriggerLog("sem_chave");
  db->addTabela(std::move(semChave));
  return db;
}

class TriggerLog : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    TDBPostgresAnalyser analisador(c, db.get());
    analisador.analyse(false, true);
    ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage();
    ASSERT_TRUE(analisador.Ocorrencias().contains("Trigger tr_auditada_BRIUD validada."));
  }

  std::unique_ptr<TDatabase> db = dicionario();
};

TEST_F(TriggerLog, WritesEntriesAndDetailsOfEachOperation) {
  TManutencaoLog::atualizar({"maria", "Torvik.Folha", "1.2.3", ""}, c);
  TManutencaoLog::atualizarFormulario("TFormPessoas", &c);
  c.Execute("insert into auditada (a, b) values (1, 'x')");
  c.Execute("update auditada set texto = null, b = 'x'");  // changes nothing
  c.Execute("update auditada set foto = '\\x01'");         // blobs are not audited
  c.Execute("update auditada set texto = repeat('z', 300)");
  c.Execute("delete from auditada");
  EXPECT_EQ(texto("select operacao, usuario, sistema, tabela, chave, versao, formulario from log_ocorrencias "
                  "order by id"),
            "INC,MARIA,Torvik.Folha,auditada,1;x,1.2.3,TFormPessoas|"
            "ALT,MARIA,Torvik.Folha,auditada,1;x,1.2.3,TFormPessoas|"
            "EXC,MARIA,Torvik.Folha,auditada,1;x,1.2.3,TFormPessoas");
  EXPECT_EQ(texto("select o.operacao, d.campo, coalesce(d.valorantigo, '<null>'), length(d.valornovo) from "
                  "log_detalhes d join log_ocorrencias o on o.id = d.idlog order by d.id"),
            "ALT,texto,<null>,255|EXC,a,1,<null>|EXC,b,x,<null>|EXC,texto," + QString(255, 'z') + ",<null>");
}

TEST_F(TriggerLog, SecretColumnsAreLoggedAsChangedWithoutTheirValue) {
  c.Execute("insert into auditada (a, b, senha) values (1, 'x', 'primeira')");
  c.Execute("update auditada set senha = 'primeira'");  // unchanged: no trail
  c.Execute("update auditada set senha = 'segunda', texto = 't'");
  c.Execute("delete from auditada");
  EXPECT_EQ(texto("select o.operacao, d.campo, coalesce(d.valorantigo, '<null>'), coalesce(d.valornovo, "
                  "'<null>') from log_detalhes d join log_ocorrencias o on o.id = d.idlog where d.campo in "
                  "('senha', 'texto') order by d.id"),
            "ALT,texto,<null>,t|ALT,senha,<null>,(alterado)|EXC,texto,t,<null>|EXC,senha,(alterado),<null>");
  EXPECT_EQ(texto("select count(*) from log_detalhes where concat(valorantigo, valornovo) like '%primeira%' "
                  "or concat(valorantigo, valornovo) like '%segunda%'"),
            "0");
}

TEST_F(TriggerLog, SessionsWithoutTheirRowAreKnownByTheirProgram) {
  c.Execute("insert into sem_chave values (1)");
  EXPECT_EQ(texto("select usuario = session_user, sistema, chave is null from log_ocorrencias"),
            "True,kelpo-tests,True");
  TManutencaoLog::atualizar({"portal", "ZIZIZUDODUVU", "", ""}, c);
  c.Execute("insert into sem_chave values (2)");
  EXPECT_EQ(texto("select count(*) from log_ocorrencias"), "1");
}

TEST_F(TriggerLog, SessionTableWithOtherColumnsIsRebuilt) {
  c.Execute("create temporary table kelpo_config (usuario varchar(10))");
  TManutencaoLog::atualizar({"ana", "Torvik", "1", "F"}, c);
  TManutencaoLog::atualizar({"joao", "Torvik", "1", "F"}, c);
  EXPECT_EQ(texto("select usuario, modulo, versao, formulario from kelpo_config"), "JOAO,Torvik,1,F");
  db::Connection outra(schema.params());
  EXPECT_EQ(outra.Query("select to_regclass('pg_temp.kelpo_config') is null").rows.at(0).at(0).toBool(),
            true);
}

}  // namespace
}  // namespace kelpo::core
