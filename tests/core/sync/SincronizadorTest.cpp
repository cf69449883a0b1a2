// The synchroniser against a real schema: what a run creates and reports,
// what a second run leaves alone, and how a failure is told.
#include "core/base/uExceptions.h"
#include "core/db/TabelasTemporarias.h"
#include "core/sync/PrimeiroInicio.h"
#include "core/sync/TDBPostgresAnalyser.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

std::unique_ptr<TCampo> campo(const char* nome, TTipo tipo, int tamanho = 0, int precisao = 0,
                              TNulo nulo = tcNull, const char* padrao = "") {
  return std::make_unique<TCampo>(nome, QStringLiteral("Descrição de %1").arg(nome), tipo, tamanho, precisao,
                                  nulo, padrao);
}

// Two registers and a detail table, as a schema builder declares them.
std::unique_ptr<TDatabase> dicionario() {
  auto db = std::make_unique<TDatabase>();
  db->addModulo("T");
  auto pais = std::make_unique<TTabela>("Paises", "Tabela de países");
  pais->addCampo(campo("ID", tcAutoInt));
  pais->addCampo(campo("nome", tcVarchar, 40, 0, tcNotNull));
  pais->addCampo(campo("sigla", tcChar, 3, 0, tcNull, "BRA"));
  pais->addCampo(campo("taxa", tcDecimal, 10, 2, tcNull, "0"));
  pais->addCampo(campo("criado", tcTimeStamp, 6, 0, tcNull, "NOW"));
  pais->addCampo(campo("dia", tcDate));
  pais->setPrimaryKey(QStringList{"ID"});
  pais->addIndex({"nome"}, tcUnique, "paises_nome", false);
  pais->enableLog(false);
  TTabela* p = db->addTabela(std::move(pais));

  auto cidade = std::make_unique<TTabela>("cidades", "Cidades");
  cidade->addCampo(campo("ID", tcAutoInt));
  cidade->addCampo(campo("idPais", tcInt, 0, 0, tcNotNull));
  cidade->addCampo(campo("nome", tcVarchar, 20));
  cidade->addCampo(campo("populacao", tcLongInt));
  cidade->setPrimaryKey(QStringList{"ID"});
  cidade->addForeignKey({"idPais"}, p, {"ID"}, tfRestrict, tfRestrict, true);
  cidade->enableLog(false);
  db->addTabela(std::move(cidade));
  db->addType("TListSiglas", "table of varchar(3)");
  return db;
}

QStringList linhasComPrefixo(const QStringList& relatorio, const QStringList& prefixos) {
  QStringList out;
  for (const QString& l : relatorio)
    for (const QString& p : prefixos)
      if (l.startsWith(p)) out << l;
  return out;
}

// Lines that say the structure changed.
const QStringList kMudancas{"Criada a tabela",
                            "Adicionado campo",
                            "Alterado campo",
                            "Criada a sequence",
                            "Criada a trigger \"",
                            "Definida a chave",
                            "Excluída a chave",
                            "Criado o índice",
                            "Excluído o índice",
                            "Criada a chave estrangeira",
                            "Excluída a chave estrangeira",
                            "Criado o tipo",
                            "Falha"};

class Sincronizador : public test::ScratchSchemaTest {
 protected:
  std::unique_ptr<TDatabase> db = dicionario();
  TDBPostgresAnalyser analisador{c, db.get()};

  void rodar() {
    analisador.analyse(false, false);
    ASSERT_FALSE(analisador.isErrorAnalyse()) << analisador.getErrorMessage().toStdString();
  }
};

TEST_F(Sincronizador, CreatesTheSchemaAndASecondRunChangesNothing) {
  rodar();
  const QStringList primeiro = analisador.Ocorrencias();
  for (const char* linha :
       {"Criada a tabela \"paises\".", "Criada a sequence \"sq_paises\".", "Criada a trigger \"tr_paises\".",
        "Criado o índice \"nome\" na tabela \"paises\".", "Criada a tabela \"cidades\".",
        "Criada a chave estrangeira \"(idpais) references paises(id)\" na tabela \"cidades\".",
        "Criado o índice dinâmico \"idpais\" na tabela \"cidades\".", "Criado o tipo TListSiglas."})
    EXPECT_TRUE(primeiro.contains(linha)) << linha;

  c.Execute("insert into paises (nome) values ('Brasil')");
  EXPECT_EQ(texto("select sigla || ':' || taxa || ':' || (criado is not null) from paises"), "BRA:0.00:true");
  EXPECT_EQ(texto("select col_description('paises'::regclass, 2)"), "Descrição de nome");

  rodar();
  EXPECT_EQ(linhasComPrefixo(analisador.Ocorrencias(), kMudancas).join('|'), QString());
}

TEST_F(Sincronizador, RestoresDroppedColumnsAndWidensButNeverNarrows) {
  rodar();
  c.Execute("alter table cidades drop column nome");
  c.Execute("alter table paises alter column nome type varchar(10)");
  c.Execute("alter table paises alter column taxa type numeric(14,4)");
  c.Execute("alter table cidades alter column populacao type integer");
  c.Execute("alter table paises alter column sigla set default 'ARG'");
  rodar();
  const QStringList mudancas = linhasComPrefixo(analisador.Ocorrencias(), kMudancas);
  EXPECT_EQ(mudancas.join('|'), (QStringList{"Alterado campo \"nome\" da tabela \"paises\".",
                                             "Alterado campo \"sigla\" da tabela \"paises\".",
                                             "Adicionado campo \"nome\" na tabela \"cidades\".",
                                             "Alterado campo \"populacao\" da tabela \"cidades\"."}
                                     .join('|')));
  EXPECT_EQ(
      texto("select format_type(atttypid, atttypmod) from pg_attribute where attrelid = 'paises'::regclass "
            "and attname in ('nome', 'taxa') order by attname"),
      "character varying(40)|numeric(14,4)");
  EXPECT_EQ(
      texto("select format_type(atttypid, atttypmod) from pg_attribute where attrelid = 'paises'::regclass "
            "and attname = 'taxa'"),
      "numeric(14,4)");
  EXPECT_EQ(texto("select col_description('cidades'::regclass, 5)"), "Descrição de nome");
  EXPECT_EQ(
      texto("select column_default from information_schema.columns where table_schema = current_schema() "
            "and table_name = 'paises' and column_name = 'sigla'"),
      "'BRA'::bpchar");
}

TEST_F(Sincronizador, AChangedDeleteRuleRecreatesTheForeignKey) {
  rodar();
  c.Execute("insert into paises (nome) values ('Chile')");
  c.Execute("insert into cidades (idpais, nome) select id, 'Santiago' from paises");
  const_cast<TForeignKey&>(db->getTabela("cidades")->getForeignKeys().front()).onDelete = tfCascade;
  rodar();
  EXPECT_TRUE(analisador.Ocorrencias().contains("Excluída a chave estrangeira da tabela \"cidades\"."));
  c.Execute("delete from paises");
  EXPECT_EQ(texto("select count(*) from cidades"), "0");
}

TEST_F(Sincronizador, AFailureNamesTheStepAndKeepsWhatWasDone) {
  rodar();
  c.Execute("insert into paises (nome) values ('Peru')");
  db->getTabela("paises")->addCampo(campo("obrigatorio", tcInt, 0, 0, tcNotNull));
  analisador.analyse(false, false);
  ASSERT_TRUE(analisador.isErrorAnalyse());
  EXPECT_TRUE(analisador.getErrorMessage().startsWith("Criando campo obrigatorio na tabela paises\rErro: "))
      << analisador.getErrorMessage().toStdString();
  // No trigger stays disabled after the failed step.
  EXPECT_EQ(texto("select count(*) from pg_trigger where tgrelid = 'paises'::regclass and tgenabled = 'D'"),
            "0");
  c.Execute("insert into paises (nome) values ('Bolívia')");
  EXPECT_EQ(texto("select count(*) from paises where id is not null"), "2");

  EXPECT_THROW(analisador.analyse(true, false), EDBStructureException);
}

TEST_F(Sincronizador, SingleTableRunTouchesOnlyThatTable) {
  rodar();
  c.Execute("alter table cidades drop column nome");
  c.Execute("alter table paises drop column sigla");
  analisador.analyse("Cidades");
  EXPECT_EQ(linhasComPrefixo(analisador.Ocorrencias(), kMudancas).join('|'),
            "Adicionado campo \"nome\" na tabela \"cidades\".");
  EXPECT_EQ(
      texto("select count(*) from pg_attribute where attrelid = 'paises'::regclass and attname = 'sigla'"),
      "0");
  analisador.analyse("desconhecida");
  EXPECT_EQ(linhasComPrefixo(analisador.Ocorrencias(), kMudancas).join('|'),
            "Adicionado campo \"nome\" na tabela \"cidades\".");
}

TEST_F(Sincronizador, FirstStartRunsTheEssentialSynchronisationOnce) {
  auto banco = std::make_unique<TTabela>("bancoDados", "Banco de dados");
  banco->addCampo(campo("versao", tcVarchar, 20));
  banco->enableLog(false);
  db->addTabela(std::move(banco));
  EXPECT_TRUE(verificarPrimeiroInicio(analisador));
  EXPECT_TRUE(analisador.tableExists("bancodados"));
  EXPECT_TRUE(analisador.tableExists("cidades"));
  EXPECT_FALSE(verificarPrimeiroInicio(analisador));
}

TEST_F(Sincronizador, TemporaryTablesAreEachConnectionsOwn) {
  auto temp = std::make_unique<TTabela>("calculo_tmp", "Temporária", true);
  temp->addCampo(campo("ID", tcAutoInt));
  temp->addCampo(campo("valor", tcInt));
  temp->enableLog(false);
  db->addTabela(std::move(temp));
  rodar();
  db::Connection outra(schema.params());
  criarTabelasTemporarias(c, *db);
  criarTabelasTemporarias(outra, *db);
  c.Execute("insert into calculo_tmp (valor) values (1)");
  EXPECT_EQ(outra.Query("select count(*) from calculo_tmp").rows.at(0).at(0).toInt64(), 0);
  EXPECT_EQ(texto("select count(*) from calculo_tmp where id is not null"), "1");
}

}  // namespace
}  // namespace kelpo::core
