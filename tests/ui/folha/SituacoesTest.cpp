// General situations and the per-person situation of a month.
#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "ui/folha/Situacoes.h"
#include "ui/folha/uColaboradoresSituacoes.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::folha;

TEST(Referencia, EntriesAndTheirValues) {
  TReferencia r;
  r.add("A", "Um");
  r.add("B", "Dois");
  r.add("A", "Repetido");
  r.addReferencia("A", "1");
  r.addReferencia("Z", "9");  // unknown: nothing
  EXPECT_EQ(r.getPosReferenciada("A"), 0);
  EXPECT_EQ(r.getPosReferenciada("a"), -1);
  EXPECT_EQ(r.referencia()[0]->referenciada(), QStringList{"1"});
  EXPECT_TRUE(r.referencia()[2]->referenciada().isEmpty());
}

namespace {

class Situacoes : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table tabela_movimentacoes (codigo varchar(3), caracteristica char(1), codSituacao varchar(2));
      insert into tabela_movimentacoes values ('F1', 'G', '00'), ('F2', 'E', '00'), ('A1', 'A', '03'),
        ('R1', 'R', '02'), ('T1', 'T', '02'), ('V1', 'V', '00'), ('L1', 'L', '04');
      create table pessoas_movimentacoes (idPessoa int, codMovimentacao varchar(3), datainicial date, datafinal date);
      insert into pessoas_movimentacoes values
        (1, 'F1', '2024-03-10', '2024-03-29'),
        (2, 'F1', '2024-03-02', '2024-03-19'), (2, 'R1', '2024-03-20', null),
        (3, 'A1', '2024-02-01', null),
        (4, 'V1', '2024-03-05', '2024-03-05'),
        (5, 'R1', '2023-01-10', null),
        (6, 'L1', '2024-04-01', null);
    )"));
  }
  QString pessoas(const TFuncionariosSituacoes& s) {
    QStringList r;
    for (const auto& p : s.situacoesColaboradores()) {
      int flag = -1;
      for (int i = 0; i < 4; ++i)
        if (p.situacao[size_t(i)]) flag = i;
      r << QStringLiteral("%1:%2").arg(p.idPessoa).arg(flag);
    }
    return r.join(' ');
  }
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(Situacoes, GeneralSituationsAndTheSelectionTable) {
  const TSituacoesGerais gerais;
  ASSERT_EQ(gerais.referencia().size(), 5u);
  EXPECT_EQ(gerais.referencia()[1]->getNome(), u"Férias/Recesso"_qs);
  EXPECT_EQ(gerais.referencia()[1]->referenciada(), (QStringList{"F1", "F2"}));  // movement codes
  EXPECT_EQ(gerais.referencia()[2]->referenciada(), QStringList{"02"});          // situation codes, once
  EXPECT_EQ(clausulaIn({"a", "o'b"}), "('a','o''b')");

  c.Execute(QStringLiteral("delete from tabela_movimentacoes where caracteristica in ('G', 'E')"));
  const TSituacoesGerais semFerias;
  EXPECT_TRUE(semFerias.referencia()[1]->referenciada().isEmpty());
  const auto tabela = criarTabelaSituacoes(semFerias);
  EXPECT_EQ(tabela->RecordCount(), 4);  // the vacation row is left out
}

TEST_F(Situacoes, TheEarliestMovementOfTheMonthDecides) {
  const TFuncionariosSituacoes marco(3, 2024, 0, nullptr, 0);
  // 1 vacation; 2 vacation before its termination; 3 on leave since February; 4 active;
  // 5 terminated long ago, still open.
  EXPECT_EQ(pessoas(marco), "1:1 2:1 3:2 4:3 5:0");
  EXPECT_EQ(marco.situacoesColaboradores()[1].movimentacoes, (QStringList{"R1", "F1"}));
  EXPECT_EQ(marco.getPosSituacoesMovimentacoes(3), 2);
  EXPECT_EQ(marco.getPosSituacoesMovimentacoes(6), -1);

  EXPECT_EQ(pessoas(TFuncionariosSituacoes(3, 2024, 20, nullptr, 0)), "1:1 2:0 3:2 5:0");  // from day 20
  EXPECT_EQ(pessoas(TFuncionariosSituacoes(3, 2024, 0, nullptr, 2)), "2:1");

  // No month and no competence: every movement ever.
  TFuncionariosSituacoes tudo(0, 0, 0, nullptr, 0);
  EXPECT_EQ(pessoas(tudo), "1:1 2:1 3:2 4:3 5:0 6:3");
  tudo.refresh(9);  // a person without movements: no entry
  EXPECT_TRUE(tudo.situacoesColaboradores().empty());
  EXPECT_EQ(tudo.getPosSituacoesMovimentacoes(9), -1);

  core::TCompetencia abril;
  abril.setId(1);
  abril.setMesAno(4, 2024);
  core::TContexto comAbril = ctx;
  comAbril.competenciaFolha = &abril;
  core::TContextoScope s(comAbril);
  tudo.refresh(0);
  EXPECT_EQ(pessoas(tudo), "2:0 3:2 5:0 6:3");
}

TEST_F(Situacoes, SelectedSituationsFilterTheMovements) {
  const TSituacoesGerais gerais;
  auto tabela = criarTabelaSituacoes(gerais);
  auto selecionar = [&](const QStringList& codigos) {
    for (tabela->First(); !tabela->Eof(); tabela->Next()) {
      tabela->Edit();
      tabela->FieldByName("selecionado").SetValue(codigos.contains(tabela->FieldByName("codigo").AsString()));
      tabela->Post();
    }
  };
  selecionar({"ATIVO"});  // active movements count, vacations do not
  EXPECT_EQ(pessoas(TFuncionariosSituacoes(3, 2024, 0, tabela.get(), 0)), "4:3");
  selecionar({"FERIAS", "AFASTADO"});
  EXPECT_EQ(pessoas(TFuncionariosSituacoes(3, 2024, 0, tabela.get(), 0)), "1:1 2:1 3:2");
  selecionar({});
  EXPECT_EQ(pessoas(TFuncionariosSituacoes(3, 2024, 0, tabela.get(), 0)), "1:1 2:1 3:2 4:3 5:0");
}
