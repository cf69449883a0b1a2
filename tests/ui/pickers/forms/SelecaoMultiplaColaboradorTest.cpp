#include "ui/pickers/forms/SelecaoMultiplaColaborador.h"

#include "core/db/QueryBuilder.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/Tabela.h"
#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/Screenshot.h"
#include "ui/filters/uFiltroUsuario.h"
#include "ui/pickers/forms/FramePesquisaModelo.h"

#include "../../filters/forms/FiltrosTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <optional>

namespace kelpo::ui {
namespace {

class DicionarioColaboradores {
 public:
  DicionarioColaboradores() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome, std::initializer_list<std::pair<const char*, TTipo>> campos) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("teste"));
      for (const auto& [c, tipo] : campos)
        t->addCampo(std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("c"), tipo, 40, tcNull));
      t->enableLog(false);
      db.addTabela(std::move(t));
    };
    tabela("pessoas", {{"id", tcInt},
                       {"codigo", tcChar},
                       {"tipoPessoa", tcChar},
                       {"nome", tcVarchar},
                       {"inativo", tcChar},
                       {"codHierarquia", tcChar},
                       {"codDepartamento", tcVarchar},
                       {"codCentroCusto", tcVarchar},
                       {"codNivelAlcada", tcVarchar},
                       {"codCargo", tcVarchar},
                       {"codFuncao", tcVarchar},
                       {"idGrupoPagamento", tcInt},
                       {"idGrupoBatimento", tcInt},
                       {"idAgencia", tcInt},
                       {"dataAdmissao", tcDate}});
    for (const char* t :
         {"cargos", "hierarquias", "departamentos", "fp_centrocustos", "niveis_alcadas", "funcoes"})
      tabela(t, {{"codigo", tcVarchar}, {"nome", tcVarchar}});
    for (const char* t : {"fp_grupos_pagamento", "pt_grupos_batimentos"})
      tabela(t, {{"id", tcInt}, {"nome", tcVarchar}});
    tabela("gpe_equipes", {{"id", tcInt}, {"codigo", tcVarchar}, {"nome", tcVarchar}});
    tabela("gpe_equipes_pessoas", {{"idEquipe", tcInt}, {"idPessoa", tcInt}});
    tabela("agencias", {{"id", tcInt}, {"codBanco", tcVarchar}});
    tabela("bancos", {{"codigo", tcVarchar}, {"nome", tcVarchar}});
    test::declararTabelasFiltros(db);
    anterior_ = publicarDicionario(congelarEstrutura(std::move(estrutura)));
  }
  ~DicionarioColaboradores() { core::publicarDicionario(std::move(anterior_)); }

 private:
  std::shared_ptr<const core::TDatabase> anterior_;
};

class SelecaoColaboradores : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    QString ddl = QStringLiteral(
        "create table configuracoes (regimeEmpresa char(1));"
        "create table pessoas (id int primary key, codigo char(6), tipoPessoa char(1), nome varchar(40),"
        " inativo char(1), codHierarquia char(4), codDepartamento varchar(10), codCentroCusto varchar(10),"
        " codNivelAlcada varchar(10), codCargo varchar(10), codFuncao varchar(10), idGrupoPagamento int,"
        " idGrupoBatimento int, idAgencia int, dataAdmissao date);"
        "create table gpe_equipes (id int, codigo varchar(20), nome varchar(40));"
        "create table gpe_equipes_pessoas (idEquipe int, idPessoa int);"
        "create table agencias (id int, codBanco varchar(3));"
        "create table bancos (codigo varchar(3), nome varchar(40));"
        "create table fp_grupos_pagamento (id int, nome varchar(40));"
        "create table pt_grupos_batimentos (id int, nome varchar(40));"
        "insert into fp_grupos_pagamento values (1, 'Mensal'), (2, 'Semanal');"
        "insert into hierarquias values ('0001', 'Matriz'), ('0105', 'Filial'), ('O''1', 'Aspas');"
        "insert into cargos values ('01', 'Analista');"
        // 1-3 chosen before; 6 inactive; 7 a candidate.
        "insert into pessoas (id, codigo, tipoPessoa, nome, inativo, codHierarquia, codCargo, "
        "idGrupoPagamento)"
        " values (1, '000001', 'F', 'Ana', '0', '0001', '01', 1), (2, '000002', 'E', 'Bia', '0', '0105', "
        "null, 1),"
        " (3, '000003', 'F', 'Caio', '0', '0001', null, 2), (4, '000004', 'D', 'Davi', '0', '0105', '01', 2),"
        " (5, '000005', 'F', 'Edu', '0', 'O''1', null, 1), (6, '000006', 'F', 'Fabi', '1', '0001', null, 1),"
        " (7, '000007', 'C', 'Gil', '0', '0001', null, 1);");
    for (const char* t :
         {"cargos", "hierarquias", "departamentos", "fp_centrocustos", "niveis_alcadas", "funcoes"})
      ddl.prepend(
          QStringLiteral("create table %1 (codigo varchar(10), nome varchar(40));").arg(QLatin1String(t)));
    c.Execute(ddl);
    c.Execute(QString::fromLatin1(test::kDdlFiltros));
    ctx.conexao = &c;
    ctx.interacao = &interacao;
    escopo.emplace(ctx);
  }
  void TearDown() override { escopo.reset(); }

  std::unique_ptr<TFormSelecaoMultiplaColaborador> dialogo() {
    return widgets::Form::create<TFormSelecaoMultiplaColaborador>();
  }
  static QString ids(db::DataSet& ds) {
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName(QStringLiteral("id")).AsString();
    r.sort();
    return r.join(',');
  }

  DicionarioColaboradores dic;
  test::InteracaoTeste interacao;
  core::TContexto ctx;
  std::optional<core::TContextoScope> escopo;
};

TEST_F(SelecaoColaboradores, APreviousSelectionStaysHiddenAndComesBackAsItWas) {
  auto d = dialogo();
  d->setColabSelecionados({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  test::quandoModal([&](QWidget*) {
    EXPECT_TRUE(d->pageControl->isTabVisible(TAB_HIERARQUIA));
    EXPECT_FALSE(d->pageControl->isTabVisible(TAB_EQUIPE));
    EXPECT_EQ(ids(d->selecao()), "4,5");  // no candidate, no inactive, nobody chosen before
    EXPECT_EQ(d->lblQtdColab->text(), "2 colaboradores filtrados");
    EXPECT_EQ(d->lblSelecionados->text(), "0 colaborador selecionado");
    d->chkApenasAtivos->click();
    EXPECT_EQ(ids(d->selecao()), "4,5,6");
    d->chkMostrarSelecionados->click();
    EXPECT_EQ(d->lblSelecionados->text(), "3 colaboradores selecionados");
    d->btnSalvar->click();
  });
  ASSERT_EQ(d->ShowModal(), widgets::mrOk);
  EXPECT_EQ(d->getSelecionados(), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(d->getInSelecionados(), "1, 2, 3");
}

TEST_F(SelecaoColaboradores, MovingPeopleAndReadingTheirFields) {
  auto d = dialogo();
  d->setInColabSelecionados(QStringLiteral("1,2"));
  test::quandoModal([&](QWidget*) {
    db::MemDataSet& esquerda = d->selecao();
    ASSERT_TRUE(esquerda.Locate(QStringLiteral("id"), rtl::Variant(4)));
    d->selecionar();  // the earlier choices show from now on
    EXPECT_EQ(ids(d->selecionadosDataSet()), "1,2,4");
    EXPECT_EQ(ids(esquerda), "3,5");
    EXPECT_EQ(d->lblSelecionados->text(), "3 colaboradores selecionados");
    d->selecionarTodos();
    EXPECT_EQ(ids(esquerda), "");
    ASSERT_TRUE(d->selecionadosDataSet().Locate(QStringLiteral("id"), rtl::Variant(1)));
    d->naoSelecionar();
    EXPECT_EQ(ids(esquerda), "1");
    d->naoSelecionar();  // the left grid gets the current row, whoever it is
    EXPECT_EQ(d->selecionadosDataSet().RecordCount(), 3);
    QWidget* w = QApplication::activeModalWidget();
    EXPECT_TRUE(widgets::SaveScreenshot(
        w, QApplication::applicationDirPath() + QStringLiteral("/screenshots/selecao-colaboradores.png")));
    d->btnSalvar->click();
  });
  ASSERT_EQ(d->ShowModal(), widgets::mrOk);
  EXPECT_EQ(d->getSelecionados().size(), 3);
  const QString primeiro = d->getSelecionados().first();
  EXPECT_FALSE(d->GetCampoSelecionadoPorID(primeiro.toInt(), QStringLiteral("nome")).isNull());
  EXPECT_TRUE(d->GetCampoSelecionadoPorID(1, QStringLiteral("nome")).isNull());
}

TEST_F(SelecaoColaboradores, CodesAreBoundAndIdentifiersMustBeNumbers) {
  auto d = dialogo();
  d->addFiltro(QStringLiteral("id <> 3"));
  d->frames[TAB_HIERARQUIA]->setSelecionados(QStringLiteral("0001;O'1"));
  auto b = d->getBuilderPessoas(false);
  const QString sql = b->getInstruction();
  EXPECT_FALSE(sql.contains(QStringLiteral("O'1")));
  EXPECT_TRUE(sql.contains(QStringLiteral("p.codHierarquia = any(")));
  auto q = b->CreateQuery(true);
  QStringList achados;
  for (; !q->Eof(); q->Next()) achados << q->Fields(0).AsString();
  achados.sort();
  EXPECT_EQ(achados, (QStringList{"1", "5", "6"}));

  // More than a thousand earlier choices are excluded in one bound list.
  QStringList muitos;
  for (int i = 1; i <= 1200; ++i) muitos << QString::number(i == 1200 ? 5 : 1000 + i);
  d->setInColabSelecionados(muitos.join(','));
  auto semEles = d->getBuilderPessoas(false)->CreateQuery(true);
  EXPECT_EQ(semEles->RecordCount(), 2);

  d->frames[TAB_GRUPOPAGAMENTO]->setSelecionados(QStringLiteral("1;1) or (1=1"));
  test::quandoModal([&](QWidget*) { d->btnSalvar->click(); });
  d->ShowModal();
  EXPECT_TRUE(interacao.mensagens.contains(QString::fromUtf8(MSG_FALHA_FILTRO)));
}

}  // namespace
}  // namespace kelpo::ui
