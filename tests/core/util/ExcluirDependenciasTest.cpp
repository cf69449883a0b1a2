#include "core/util/ExcluirDependencias.h"

#include "core/base/Ganchos.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/ScratchSchemaTest.h"

namespace kelpo::core {
namespace {

// Answers yes and continues in the occurrence dialog, keeping what it showed.
class Interacao : public test::InteracaoTeste {
 public:
  std::vector<QString> titulos;
  std::vector<TListaOcorrencias> erros;
  bool ocorrencias(const TListaOcorrencias* e, const TListaOcorrencias*, const TListaOcorrencias*,
                   const QString& titulo, bool) override {
    titulos.push_back(titulo);
    erros.push_back(e ? *e : TListaOcorrencias{});
    return true;
  }
};

class Dependencias : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(
        "create table pessoas (id integer primary key, nome text);"
        "create table docs (id integer primary key, idPessoa integer references pessoas(id));"
        "create table anexos (id integer primary key, idPessoa integer references pessoas(id), "
        "  idDoc integer references docs(id));"
        "insert into pessoas values (1, 'Ana'), (2, 'Bruno');"
        "insert into docs values (10, 1), (11, 1), (20, 2);"
        "insert into anexos values (100, 1, 10), (200, 2, 20);"));
    interacao.resposta = TResposta::Sim;
  }
  // The dictionary, with the two referring tables in the order given.
  void publicar(bool anexosPrimeiro) {
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome),
                                         QStringLiteral("Tabela ") + QLatin1String(nome));
      for (const char* campo : {"id", "idPessoa", "idDoc"})
        t->addCampo(
            std::make_unique<TCampo>(QString::fromLatin1(campo), QStringLiteral("c"), tcInt, 0, tcNull));
      t->enableLog(false);
      return db.addTabela(std::move(t));
    };
    TTabela* pessoas = tabela("pessoas");
    TTabela* docs = nullptr;
    TTabela* anexos = nullptr;
    if (anexosPrimeiro) {
      anexos = tabela("anexos");
      docs = tabela("docs");
    } else {
      docs = tabela("docs");
      anexos = tabela("anexos");
    }
    const QStringList id{QStringLiteral("id")};
    docs->addForeignKey({QStringLiteral("idPessoa")}, pessoas, id, tfRestrict, tfRestrict, false);
    anexos->addForeignKey({QStringLiteral("idPessoa")}, pessoas, id, tfRestrict, tfRestrict, false);
    anexos->addForeignKey({QStringLiteral("idDoc")}, docs, id, tfRestrict, tfRestrict, false);
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));
  }
  void TearDown() override { publicarDicionario(std::move(anterior_)); }

  Interacao interacao;
  TContextoScope escopo{TContexto{.conexao = &c, .interacao = &interacao}};
  std::shared_ptr<const TDatabase> anterior_;
};

TEST_F(Dependencias, ReferringTablesGoInEitherDeclarationOrder) {
  for (bool anexosPrimeiro : {false, true}) {
    SCOPED_TRACE(anexosPrimeiro);
    c.BeginTrans();
    publicar(anexosPrimeiro);
    const TTabelasDependentes deps = listarDependencias(QStringLiteral("PESSOAS"), QStringLiteral("1"));
    ASSERT_EQ(deps.size(), 2u);
    const TTabelaDependente docs{QStringLiteral("docs"), QStringLiteral("Tabela docs"),
                                 QStringLiteral("idpessoa"), 2};
    EXPECT_EQ(anexosPrimeiro ? deps[1] : deps[0], docs);

    std::vector<QString> log;
    ganchos().instalar(TLogExclusao{[&](const QString& t, const QString& k, const QString& f) {
      log.push_back(t + u'/' + k + u'/' + f);
    }});
    EXPECT_TRUE(
        ExcluirDependencias(QStringLiteral("pessoas"), QStringLiteral("1"), QStringLiteral("FormX"), true));
    EXPECT_EQ(texto(QStringLiteral("select id from docs order by id")), QStringLiteral("20"));
    EXPECT_EQ(texto(QStringLiteral("select id from anexos order by id")), QStringLiteral("200"));
    EXPECT_EQ(texto(QStringLiteral("select count(*) from pessoas")),
              QStringLiteral("2"));  // the caller's to delete
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(interacao.titulos.back(), QStringLiteral("Dependências que serão excluídas!"));
    c.RollbackTrans();
    TearDown();
  }
}

TEST_F(Dependencias, AFailureLeavesEveryRowInPlaceAndIsShown) {
  c.Execute(
      QStringLiteral("create table travas (id integer primary key, idDoc integer references docs(id));"
                     "insert into travas values (1, 11);"));
  publicar(false);
  EXPECT_FALSE(
      ExcluirDependencias(QStringLiteral("pessoas"), QStringLiteral("1"), QStringLiteral("FormX"), true));
  EXPECT_FALSE(c.InTransaction());
  EXPECT_EQ(texto(QStringLiteral("select id from docs order by id")), QStringLiteral("10|11|20"));
  EXPECT_EQ(texto(QStringLiteral("select id from anexos order by id")), QStringLiteral("100|200"));
  ASSERT_EQ(interacao.titulos.back(), QStringLiteral("Não foi possível excluir todas as dependências"));
  ASSERT_EQ(interacao.erros.back().size(), 1);
  EXPECT_TRUE(interacao.erros.back()[0].texto.startsWith(QStringLiteral("docs, Tabela docs\n\n")));
}

TEST_F(Dependencias, RefusingOnlyTellsAndDecliningShowsNothing) {
  publicar(false);
  interacao.resposta = TResposta::Nao;
  EXPECT_FALSE(ExcluirDependencias(QStringLiteral("pessoas"), QStringLiteral("1"), {}, false));
  EXPECT_TRUE(interacao.titulos.empty());
  EXPECT_FALSE(ExcluirDependencias(QStringLiteral("pessoas"), QStringLiteral("1"), {}, true));
  EXPECT_TRUE(interacao.titulos.empty());
  EXPECT_EQ(texto(QStringLiteral("select count(*) from docs")), QStringLiteral("3"));
  interacao.resposta = TResposta::Sim;
  EXPECT_FALSE(ExcluirDependencias(QStringLiteral("pessoas"), QStringLiteral("1"), {}, false));
  ASSERT_EQ(interacao.titulos.size(), 1u);
  EXPECT_EQ(interacao.titulos[0], QStringLiteral("Lista de dependências"));
  EXPECT_EQ(interacao.erros[0][0].texto, QStringLiteral("docs, Tabela docs, 2 registro(s)"));
  // No dependency: false at once, nothing asked.
  interacao.perguntas.clear();
  EXPECT_FALSE(ExcluirDependencias(QStringLiteral("pessoas"), QStringLiteral("99"), {}, true));
  EXPECT_TRUE(interacao.perguntas.isEmpty());
}

}  // namespace
}  // namespace kelpo::core
