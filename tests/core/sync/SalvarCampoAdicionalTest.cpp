// Saving a user-defined column on a started database: the row, the column
// in the table, its history table and the views over it, the dictionary
// published after the commit, and a leftover column dropped only on "yes".
#include "core/base/Contexto.h"
#include "core/schema/customfields/EdicaoCampoAdicional.h"
#include "core/sync/SincronizacaoTabela.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

struct Responde : TInteracaoSemTela {
  TResposta resposta = TResposta::Nao;
  QStringList perguntas;
  TResposta pergunta(const QString& texto, const QString& titulo, TResposta) override {
    perguntas << titulo;
    return resposta;
  }
};

class SalvarCampoAdicional : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override { iniciar(); }

  TResultadoSalvarCampo salvar(const TCampoAdicionalEditado& campo, bool incluir,
                               const QString& tabela = "pessoas") {
    TContextoScope escopo(TContexto{.interacao = &interacao});
    return salvarCampoAdicional(tabela, campo, incluir, [this](const TDatabase& d, const QString& t) {
      return sincronizarTabela(c(), d, t);
    });
  }
  QString tipo(const QString& relacao, const QString& coluna) {
    return texto(
        QStringLiteral("select format_type(a.atttypid, a.atttypmod) || coalesce(' default ' || "
                       "pg_get_expr(d.adbin, d.adrelid), '') from pg_attribute a left join pg_attrdef d "
                       "on d.adrelid = a.attrelid and d.adnum = a.attnum where a.attrelid = '%1'::regclass "
                       "and a.attname = '%2' and not a.attisdropped")
            .arg(relacao, coluna));
  }

  Responde interacao;
};

TEST_F(SalvarCampoAdicional, ANewColumnReachesTheTableItsHistoryAndItsViewsAndAChangeFollows) {
  ASSERT_FALSE(HasFatalFailure());
  TResultadoSalvarCampo r = salvar({"abc", "Campo abc", 'B', 50, 0, ""}, true);
  ASSERT_EQ(r.situacao, TSituacaoSalvar::salvo) << r.mensagem;
  EXPECT_TRUE(r.sincronizou);
  for (const char* rel : {"pessoas", "hist_pessoas", "funcionarios"})
    EXPECT_EQ(tipo(rel, "usr_abc"), "character varying(50)") << rel;
  EXPECT_EQ(
      texto("select descricao || '/' || tipo || '/' || tamanho from custom_campos where nome = 'usr_abc'"),
      "Campo abc/B/50");
  ASSERT_NE(dicionarioPublicado()->getTabela("pessoas")->getCampoAdicional("usr_abc"), nullptr);

  r = salvar({"dec", "Decimal", 'M', 9, 2, "2,50"}, true);
  ASSERT_EQ(r.situacao, TSituacaoSalvar::salvo) << r.mensagem;
  EXPECT_EQ(texto("select valordefault from custom_campos where nome = 'usr_dec'"), "2,50");
  EXPECT_EQ(tipo("pessoas", "usr_dec"), "numeric(9,2) default 2.50");

  // A caption alone: no synchronisation.
  r = salvar({"usr_abc", "Novo nome", 'B', 50, 0, ""}, false);
  ASSERT_EQ(r.situacao, TSituacaoSalvar::salvo) << r.mensagem;
  EXPECT_FALSE(r.sincronizou);
  EXPECT_EQ(dicionarioPublicado()->getTabela("pessoas")->getCampo("usr_abc")->getDescricao(), "Novo nome");

  // A larger size, with the views that read the column in the way.
  r = salvar({"usr_abc", "Novo nome", 'B', 60, 0, ""}, false);
  ASSERT_EQ(r.situacao, TSituacaoSalvar::salvo) << r.mensagem;
  EXPECT_TRUE(r.sincronizou);
  for (const char* rel : {"pessoas", "hist_pessoas", "funcionarios", "equipes_v"})
    EXPECT_EQ(tipo(rel, "usr_abc"), "character varying(60)") << rel;
}

TEST_F(SalvarCampoAdicional, ALeftoverColumnIsDroppedOnlyAfterAYes) {
  ASSERT_FALSE(HasFatalFailure());
  c().Execute("alter table pessoas add column usr_abc integer");
  TResultadoSalvarCampo r = salvar({"abc", "Abc", 'B', 10, 0, ""}, true);
  EXPECT_EQ(r.situacao, TSituacaoSalvar::desistiu);
  EXPECT_EQ(interacao.perguntas.join('|'), "Exclusão de campo");
  EXPECT_EQ(tipo("pessoas", "usr_abc"), "integer");
  EXPECT_EQ(texto("select count(*) from custom_campos"), "0");
  EXPECT_EQ(dicionarioPublicado()->getTabela("pessoas")->getCampo("usr_abc"), nullptr);

  interacao.resposta = TResposta::Sim;
  r = salvar({"abc", "Abc", 'B', 10, 0, ""}, true);
  ASSERT_EQ(r.situacao, TSituacaoSalvar::salvo) << r.mensagem;
  EXPECT_EQ(tipo("pessoas", "usr_abc"), "character varying(10)");
}

TEST_F(SalvarCampoAdicional, AFieldTakenOutOfTheDictionaryKeepsItsRowAndTheOthers) {
  ASSERT_FALSE(HasFatalFailure());
  for (const char* nome : {"abc", "xyz"})
    ASSERT_EQ(salvar({nome, nome, 'B', 10, 0, ""}, true).situacao, TSituacaoSalvar::salvo) << nome;
  const auto antes = dicionarioPublicado();

  EXPECT_EQ(retirarCampoAdicionalDoDicionario("tabela_que_nao_existe", "usr_abc"), nullptr);
  EXPECT_EQ(dicionarioPublicado(), antes);
  // A column of the table's own is not an additional one: it stays.
  ASSERT_NE(retirarCampoAdicionalDoDicionario("pessoas", "nome"), nullptr);
  EXPECT_NE(dicionarioPublicado()->getTabela("pessoas")->getCampo("nome"), nullptr);

  const auto novo = retirarCampoAdicionalDoDicionario("pessoas", "USR_ABC");
  ASSERT_NE(novo, nullptr);
  EXPECT_EQ(dicionarioPublicado(), novo);
  const TTabela* pessoas = novo->getTabela("pessoas");
  EXPECT_EQ(pessoas->getCampoAdicional("usr_abc"), nullptr);
  EXPECT_EQ(pessoas->getCampo("usr_abc"), nullptr);
  EXPECT_NE(pessoas->getCampoAdicional("usr_xyz"), nullptr);
  EXPECT_NE(antes->getTabela("pessoas")->getCampoAdicional("usr_abc"), nullptr);  // readers keep theirs
  EXPECT_EQ(texto("select count(*) from custom_campos where nome = 'usr_abc'"), "1");
}

TEST_F(SalvarCampoAdicional, UnknownTablesAndUnsafeNamesAreRefusedAndAFailureLeavesNothing) {
  ASSERT_FALSE(HasFatalFailure());
  const auto antes = dicionarioPublicado();
  TResultadoSalvarCampo r = salvar({"abc", "Abc", 'B', 10, 0, ""}, true, "pessoas; drop table pessoas");
  EXPECT_EQ(r.situacao, TSituacaoSalvar::erro);
  EXPECT_TRUE(r.mensagem.startsWith("Erro ao modificar a estrutura: ")) << r.mensagem;
  r = salvar({"a\"b", "Abc", 'B', 10, 0, ""}, true);
  EXPECT_EQ(r.situacao, TSituacaoSalvar::erro);

  // The synchronisation fails: the row goes with the rollback, the dictionary stays.
  r = salvarCampoAdicional(
      "pessoas", {"abc", "Abc", 'B', 10, 0, ""}, true,
      [](const TDatabase&, const QString&) -> QStringList { throw std::runtime_error("falhou"); });
  EXPECT_EQ(r.situacao, TSituacaoSalvar::erro);
  EXPECT_EQ(r.mensagem, "Erro ao modificar a estrutura: falhou");
  EXPECT_EQ(texto("select count(*) from custom_campos"), "0");
  EXPECT_EQ(dicionarioPublicado(), antes);
}

}  // namespace
}  // namespace kelpo::core
