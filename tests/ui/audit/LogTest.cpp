#include "ui/audit/uLog.h"

#include "core/base/Contexto.h"
#include "core/dictionary/Campo.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using kelpo::ui::TLog;

namespace {

// The log tables, a table `pessoas` whose `senha` the dictionary flags
// secret, and a context on the scratch schema.
class Log : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table log_ocorrencias (id serial, usuario varchar(70), datahora timestamp default now(),"
        " operacao varchar(50), sistema varchar(70), tabela varchar(64), chave varchar(255), versao "
        "varchar(70),"
        " formulario varchar(100), maquina varchar(70), ip varchar(20));"
        "create table log_detalhes (id serial, idLog int not null, campo varchar(64), valorAntigo "
        "varchar(255),"
        " valorNovo varchar(255));"
        "create table pessoas (id int primary key, nome varchar(400), matricula varchar(10), senha "
        "varchar(20));"
        "insert into pessoas values (1, 'Ana', '77', 'x')"));
    auto estrutura = std::make_unique<core::TEstruturaAbstract>();
    auto t = std::make_unique<core::TTabela>(QStringLiteral("pessoas"), QStringLiteral("teste"));
    for (const char* n : {"id", "nome", "matricula", "senha"}) {
      auto campo = std::make_unique<core::TCampo>(QString::fromLatin1(n), QStringLiteral("c"),
                                                  core::tcVarchar, 40, core::tcNull);
      campo->setSegredo(QLatin1String(n) == QLatin1String("senha"));
      t->addCampo(std::move(campo));
    }
    t->enableLog(false);
    estrutura->Estrutura().addTabela(std::move(t));
    anterior = core::publicarDicionario(core::congelarEstrutura(std::move(estrutura)));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  void TearDown() override { core::publicarDicionario(std::move(anterior)); }
  void abrir(db::Query& q) {
    q.SetConnection(c);
    q.SetSQL(QStringLiteral("select * from pessoas where id > 0\n"));
    q.Open();
  }
  QString detalhes() {
    return test::queryText(c, QStringLiteral("select o.operacao, o.tabela, o.chave, d.campo, d.valorAntigo, "
                                             "d.valorNovo from log_ocorrencias o left join log_detalhes d "
                                             "on d.idLog = o.id order by o.id, d.id"));
  }

  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
  std::shared_ptr<const core::TDatabase> anterior;
};

}  // namespace

TEST_F(Log, TableOfAStatement) {
  const struct {
    QString sql, tabela;
  } casos[] = {
      {"select * from pessoas where id = 1\n", "pessoas"},
      {"SELECT a,b FROM cargos,pessoas", "cargos"},
      {"select 1\n", ""},
      {"update x set y = 1 FROM pessoas", "pessoas"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(TLog::tabelaDoSql(caso.sql), caso.tabela) << caso.sql.toStdString();
}

TEST_F(Log, ChangesOfADataSet) {
  db::Query q;
  abrir(q);
  int chamadas = 0;
  q.AfterPost = [&](db::DataSet&) { ++chamadas; };  // the data set's own handler runs too
  {
    TLog log(QString(), QStringLiteral("TFormPessoas"), &q);
    q.Edit();
    q.Post();  // nothing changed: no entry, but "matricula" alone would not count as a change either
    EXPECT_EQ(detalhes(), "");
    q.Edit();
    q.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("O'Neil ") + QString(300, u'z'));
    q.FieldByName(QStringLiteral("senha")).SetAsString(QStringLiteral("nova"));
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("id")).SetAsInteger(2);
    q.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Bia"));
    q.FieldByName(QStringLiteral("senha")).SetAsString(QStringLiteral("s"));
    q.Post();
    q.Delete();
  }
  EXPECT_EQ(chamadas, 3);
  const QString longo = QStringLiteral("O'Neil ") + QString(245, u'z') + QStringLiteral("...");
  EXPECT_EQ(detalhes(),
            QStringLiteral("ALT,pessoas,1,nome,Ana,%1|ALT,pessoas,1,matricula,77,77|"
                           "ALT,pessoas,1,senha,<null>,(alterado)|"
                           "INC,pessoas,2,id,<null>,2|INC,pessoas,2,nome,<null>,Bia|"
                           "INC,pessoas,2,matricula,<null>,<null>|INC,pessoas,2,senha,<null>,(alterado)|"
                           "EXC,pessoas,2,id,2,<null>|EXC,pessoas,2,nome,Bia,<null>|"
                           "EXC,pessoas,2,matricula,<null>,<null>|EXC,pessoas,2,senha,(alterado),<null>")
                .arg(longo));
  // the data set has its own handlers back
  q.Edit();
  q.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Outra"));
  q.Post();
  EXPECT_EQ(chamadas, 4);
  EXPECT_EQ(test::queryText(c, QStringLiteral("select count(*) from log_ocorrencias")), "3");
}

TEST_F(Log, EntriesBuiltByHand) {
  TLog log(QStringLiteral("Calcular folha de pagamento"), QStringLiteral("TFormCalculo"),
           QStringLiteral("fp_calculado"), QStringLiteral("7"));
  log.addDetalhe({}, {}, {});
  log.addDetalhe({}, {}, QStringLiteral("sem nome"));
  log.addDetalhe(QStringLiteral("Competência"), {}, QStringLiteral("Março/2024 d'água"));
  EXPECT_EQ(log.getQtdOcorrencias(), 2);
  EXPECT_TRUE(log.gravarOcorrencias(nullptr));
  EXPECT_EQ(log.getQtdOcorrencias(), 0);
  EXPECT_EQ(
      detalhes(),
      QStringLiteral("Calcular folha de pagamento,fp_calculado,7,<null>,<null>,sem nome|"
                     "Calcular folha de pagamento,fp_calculado,7,Competência,<null>,Março/2024 d'água"));
  EXPECT_EQ(test::queryText(c, QStringLiteral("select usuario, formulario from log_ocorrencias")),
            "<null>,TFormCalculo");

  // a failing line leaves neither the entry nor its lines, and keeps them pending
  c.Execute(QStringLiteral(
      "alter table log_detalhes add constraint curto check (length(valorNovo) < 5) not valid"));
  log.addDetalhe(QStringLiteral("Duração"), {}, QStringLiteral("10 minutos"));
  c.BeginTrans();
  EXPECT_FALSE(log.gravarOcorrencias(&c));
  EXPECT_NO_THROW(c.Query(QStringLiteral("select 1")));  // the caller's transaction stays usable
  c.CommitTrans();
  EXPECT_EQ(log.getQtdOcorrencias(), 1);
  EXPECT_EQ(test::queryText(c, QStringLiteral("select count(*) from log_ocorrencias")), "1");

  TLog sql(QStringLiteral("Consulta SQL"), QStringLiteral("TFormSql"), nullptr);
  sql.GravaLogComandoSql(QStringLiteral("select * from cargos where x = 'a'"), {});
  EXPECT_EQ(test::queryText(c, QStringLiteral("select tabela, chave from log_ocorrencias where operacao = "
                                              "'Consulta SQL'")),
            "cargos,select * from cargos where x = 'a'");
}
