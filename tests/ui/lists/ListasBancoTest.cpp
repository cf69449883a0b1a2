// Lists read from the database, against PostgreSQL.
#include "core/base/Contexto.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/Tabela.h"
#include "core/util/Item.h"
#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/Query.h"
#include "ui/lists/putGeral.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

class ListasBanco : public ::testing::Test {
 protected:
  ListasBanco() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome, std::initializer_list<std::pair<const char*, TNulo>> campos) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("teste"));
      for (const auto& [c, nulo] : campos)
        t->addCampo(std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("Desc ") + c, tcVarchar,
                                             40, nulo));
      t->enableLog(false);
      db.addTabela(std::move(t));
    };
    tabela("cs_tabela_motivos", {{"id", tcNotNull},
                                 {"nome", tcNull},
                                 {"dissidioColetivo", tcNull},
                                 {"base_promocao_automatica", tcNull}});
    tabela("competencias", {{"id", tcNotNull}, {"mes", tcNull}, {"ano", tcNull}});
    tabela("camposobrigatorios", {{"rotina", tcNotNull}, {"campo", tcNotNull}});
    tabela("pessoas", {{"id", tcNotNull},
                       {"nome", tcNotNull},
                       {"cpf", tcNull},
                       {"rg", tcNull},
                       {"filhos", tcNull},
                       {"apelido", tcNull}});
    tabela("sel_requisicoes", {{"id", tcNotNull},
                               {"datarequisicao", tcNull},
                               {"codcargo", tcNull},
                               {"idpessoaresponsavel", tcNull}});
    anterior = publicarDicionario(congelarEstrutura(std::move(estrutura)));
    c.Execute(QStringLiteral(
        "create table cs_tabela_motivos (id int, nome varchar(40), dissidioColetivo char(1),"
        " base_promocao_automatica char(1));"
        "insert into cs_tabela_motivos values (1, 'Promoção', '0', '1'), (2, 'Acordo', '1', '1'), (3, "
        "'Mérito', null, '0');"
        "create table competencias (id int, mes int, ano int);"
        "insert into competencias select 100 + m, m, 2023 from generate_series(1, 12) m;"
        "insert into competencias values (200, 1, 2024), (201, 13, 2024);"
        "create table camposobrigatorios (rotina varchar(40), campo varchar(40));"
        "insert into camposobrigatorios values ('FormFuncionario', 'CPF'), ('FormFuncionario', 'rg'),"
        " ('FormFuncionario', 'filhos'), ('FormFuncionario', 'apelido'), ('Outra', 'nome');"
        "create table pessoas (id int, nome varchar(40), cpf varchar(11), rg varchar(10), filhos int,"
        " apelido varchar(10));"
        "insert into pessoas values (1, 'Ana', '   ', null, 0, null);"
        "create table sel_requisicoes (id int, datarequisicao varchar(10), codcargo varchar(5),"
        " idpessoaresponsavel int);"
        "insert into sel_requisicoes values (7, '01/02/2024', '010', 1), (8, '02/02/2024', '020', null);"));
    ctx.conexao = &c;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  ~ListasBanco() override { core::publicarDicionario(std::move(anterior)); }

  QStringList textos(const rtl::TStringList& l) {
    QStringList r;
    for (int i = 0; i < l.Count(); ++i) r << l[i];
    return r;
  }

  std::shared_ptr<const core::TDatabase> anterior;
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

TEST_F(ListasBanco, SalaryChangeReasonsCarryTheirMarks) {
  rtl::TStringList l;
  putMotivosAlteracaoSalarial(l);
  EXPECT_EQ(textos(l), QStringList({"Acordo (Diss. Col.) (Base promoção/progressão)", "Mérito",
                                    "Promoção (Base promoção/progressão)"}));
  EXPECT_EQ(core::getCodigo(0, &l), "2");
}

TEST_F(ListasBanco, CompetencesNewestFirstWithTheThirteenthAboveDecember) {
  rtl::TStringList l;
  l.Add("antiga");
  putCompetencias(l, true, true);
  ASSERT_EQ(l.Count(), 15);
  EXPECT_EQ(textos(l).mid(0, 4),
            QStringList({"- Todas -", "janeiro/2024", "13º Salário/2023", "dezembro/2023"}));
  EXPECT_EQ(core::getCodigo(0, &l), "");
  EXPECT_EQ(core::getCodigo(2, &l), "-1");
  EXPECT_EQ(core::getCodigo(3, &l), "112");
  EXPECT_EQ(l[14], "janeiro/2023");
}

TEST_F(ListasBanco, MandatoryFieldsTreatBlanksAsEmptyAndZeroAsFilled) {
  db::Query ds(c);
  ds.SetSQL(QStringLiteral("select * from pessoas"));
  ds.Open();
  rtl::TStringList erros;
  putValidarCamposObrigatorios(erros, "FormFuncionario", ds, "", "", "pessoas");
  EXPECT_EQ(textos(erros),
            QStringList({"Desc cpf não informado", "Desc rg não informado", "Desc apelido não informado"}));
  rtl::TStringList ignorando;
  putValidarCamposObrigatorios(ignorando, "FormFuncionario", ds, "Cpf;RG;", "", "pessoas");
  EXPECT_EQ(textos(ignorando), QStringList({"Desc apelido não informado"}));
  rtl::TStringList umCampo;
  putValidarCamposObrigatorios(umCampo, "FormFuncionario", ds, "", "rg", "");
  EXPECT_EQ(textos(umCampo), QStringList({"rg não informado"}));
}

TEST_F(ListasBanco, ScreenFieldsAreTheOptionalColumnsALabelNames) {
  rtl::TStringList l;
  putCamposTelasParametros(l, "pessoas", [] { return QStringList{"NOME", "Cpf", "filhos", ""}; });
  EXPECT_EQ(textos(l), QStringList({"cpf (Desc cpf)", "filhos (Desc filhos)"}));
  EXPECT_EQ(core::getCodigo(1, &l), "4");
  putCamposTelasParametros(l, "pessoas", {});
  EXPECT_EQ(l.Count(), 0);
}

TEST_F(ListasBanco, ScreensOfTheActiveModulesAndControlledTables) {
  test::ProgramasTeste programas;
  rtl::TStringList nenhum;
  putTelasComParametros(nenhum);
  EXPECT_EQ(textos(nenhum),
            QStringList({"Cadastros >> Departamento", "Cadastros >> Hierarquia empresarial"}));
  EXPECT_EQ(core::getDescricao("FormHierarquia", &nenhum), "hierarquias");
  programas.ativos = {"SEL"};
  rtl::TStringList comSelecao;
  putTelasComParametros(comSelecao);
  EXPECT_EQ(comSelecao.Count(), 6);
  EXPECT_EQ(core::getCodigo(0, &comSelecao), "FormCandidato");

  rtl::TStringList tabelas;
  putTabelasControladas(tabelas);
  EXPECT_EQ(textos(tabelas), QStringList({"teste", "teste"}));
  EXPECT_EQ(core::getCodigo(1, &tabelas), "sel_requisicoes");
}

TEST_F(ListasBanco, RequisitionsOnlyWithTheRecruitmentModule) {
  test::ProgramasTeste programas;
  rtl::TStringList inativo;
  inativo.Add("antes");
  putRequisicoes(inativo, "");
  EXPECT_EQ(textos(inativo), QStringList({"antes"}));
  programas.ativos = {"SEL"};
  rtl::TStringList todas, doCargo;
  putRequisicoes(todas, "");
  EXPECT_EQ(todas.Count(), 2);
  putRequisicoes(doCargo, "010");
  EXPECT_EQ(textos(doCargo), QStringList({"01/02/2024 - Ana"}));
  EXPECT_EQ(core::getCodigo(0, &doCargo), "7");
}

}  // namespace
