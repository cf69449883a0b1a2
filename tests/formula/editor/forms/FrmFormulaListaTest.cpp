// The formula lists: which purposes each register lists and how the return
// type and purpose read.
#include "formula/screens/forms/FrmFormulaLista.h"

#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

QString linhas(db::DataSet& ds) {
  QStringList l;
  for (ds.First(); !ds.Eof(); ds.Next())
    l << QStringLiteral("%1 %2 %3")
             .arg(ds.FieldByName(QStringLiteral("codigo")).AsString(),
                  ds.FieldByName(QStringLiteral("descTipoFormula")).AsString(),
                  ds.FieldByName(QStringLiteral("descFinalidade")).AsString());
  return l.join(u'|');
}

TEST(FormFormulaLista, EachRegisterListsItsPurposes) {
  kelpo::test::PessoasFolhaTeste banco;
  banco.c().Execute(QStringLiteral(
      "insert into formulas (codigo, nome, tipoRetorno, formula, finalidade) values "
      "('0001', 'a', 'V', 'x', 'UG'), ('0002', 'b', 'D', 'x', 'CF'), ('0003', 'c', 'B', 'x', 'IN'), "
      "('0004', 'd', 'T', 'x', 'PT'), ('0005', 'e', 'V', 'x', 'CC')"));
  auto geral = widgets::Form::create<TFormFormulaLista>();
  geral->carregarConsulta();
  EXPECT_EQ(geral->Caption(), "Lista: Fórmulas");
  EXPECT_EQ(linhas(*geral->dataSet()), "0001 Valor Uso geral|0003 Lógico Integrações|0004 Texto ");
  auto folha = widgets::Form::create<TFormFormulaFolhaLista>();
  folha->carregarConsulta();
  EXPECT_EQ(linhas(*folha->dataSet()),
            "0001 Valor Uso geral|0002 Data Cálculo de evento|0003 Lógico Integrações|0004 Texto |"
            "0005 Valor Cálculo do colaborador");
}

}  // namespace
}  // namespace kelpo::formula
