// The situation condition of the collaborator report screens, run on
// PostgreSQL over a handful of people in March 2024.
#include "core/base/Contexto.h"
#include "ui/folha/Situacoes.h"
#include "ui/reports/CondicaoSituacoes.h"

#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::reports;

namespace {

class CondicaoSituacoes : public kelpo::test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    // The termination situation's code carries a quote: it must stay a literal.
    c.Execute(QStringLiteral(R"(
      create table tabela_movimentacoes (codigo varchar(3), caracteristica char(1), codSituacao varchar(3));
      insert into tabela_movimentacoes values ('FE', 'G', 'FE'), ('RC', 'R', '9''9'), ('AF', 'A', '03'),
        ('LI', 'L', '04'), ('OB', 'O', '03');
      create table pessoas (id int, inativo char(1), dataRescisao date);
      insert into pessoas values (1, '0', null), (2, '0', null), (3, '0', '2024-03-15'), (4, '0', null),
        (5, '1', '2023-12-31'), (6, '0', null);
      create table pessoas_movimentacoes (idPessoa int, codMovimentacao varchar(3), dataInicial date,
        dataFinal date);
      insert into pessoas_movimentacoes values (2, 'FE', '2024-03-10', '2024-03-20'),
        (3, 'RC', '2024-03-15', null), (4, 'AF', '2024-01-01', null), (6, 'OB', '2024-03-01', null);
    )"));
    ui::folha::TSituacoesGerais gerais;
    for (const auto& s : gerais.referencia())
      if (!s->referenciada().isEmpty()) todas.push_back({s->getCodigo(), s->referenciada()});
  }

  TOpcoesSituacao opcoes(const QStringList& codigos) {
    TOpcoesSituacao o;
    o.inicio = QDate(2024, 3, 1);
    o.fim = QDate(2024, 3, 31);
    for (const TSituacaoEscolhida& s : todas)
      if (codigos.contains(s.codigo)) o.selecionadas.push_back(s);
    return o;
  }

  QString pessoas(const QString& condicao) {
    return texto("select coalesce(string_agg(id::text, ',' order by id), '') from pessoas p" +
                 (condicao.isEmpty() ? QString() : " where " + condicao));
  }

  core::TContextoScope contexto{core::TContexto{.conexao = &c}};
  std::vector<TSituacaoEscolhida> todas;
};

TEST_F(CondicaoSituacoes, EachSituationSelectsItsPeopleInThePeriod) {
  struct Caso {
    QStringList situacoes;
    QString ids;
  };
  for (const Caso& caso :
       {Caso{{"ATIVO"}, "1,6"}, Caso{{"FERIAS"}, "2"}, Caso{{"RESCISAO"}, "3"}, Caso{{"AFASTADO"}, "4"},
        Caso{{"LICENCA"}, ""}, Caso{{"FERIAS", "AFASTADO"}, "2,4"}})
    EXPECT_EQ(pessoas(condicaoSituacoes(opcoes(caso.situacoes))), caso.ids)
        << caso.situacoes.join(",").toStdString();

  const QString ferias = condicaoSituacoes(opcoes({"FERIAS"}));
  EXPECT_TRUE(ferias.startsWith("(p.id in ( select")) << ferias.toStdString();
  EXPECT_TRUE(condicaoSituacoes(opcoes({})).isEmpty());
}

TEST_F(CondicaoSituacoes, AllSituationsNarrowOnlyWhenAskedToDropEarlierTerminations) {
  TOpcoesSituacao o = opcoes({"ATIVO", "FERIAS", "RESCISAO", "LICENCA", "AFASTADO"});
  o.todasMarcadas = true;
  EXPECT_EQ(condicaoSituacoes(o), "");
  o.checarInativoMarcadoTodos = true;
  EXPECT_EQ(pessoas(condicaoSituacoes(o)), "1,2,3,4,6");
}

TEST_F(CondicaoSituacoes, EveryCombinationOfTheOptionsRuns) {
  ASSERT_EQ(todas.size(), 5u);
  for (int bits = 0; bits < (1 << 7); ++bits) {
    TOpcoesSituacao o = opcoes({});
    for (int i = 0; i < 5; ++i)
      if (bits & (1 << i)) o.selecionadas.push_back(todas[size_t(i)]);
    o.apenasMaisRecente = bits & (1 << 5);
    o.checarInativoMarcadoTodos = bits & (1 << 6);
    const QString condicao = condicaoSituacoes(o);
    EXPECT_EQ(condicao.count('('), condicao.count(')')) << condicao.toStdString();
    EXPECT_NO_THROW(pessoas(condicao)) << condicao.toStdString();
  }
}

}  // namespace
