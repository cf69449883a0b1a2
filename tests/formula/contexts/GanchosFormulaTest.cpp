// What the programs install at start-up: the portal password formula run for
// a person, and the server's clock.
#include "core/util/funcoesEmail.h"
#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/ProgramasTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/language/FormulaHost.h"
#include "formula/language/GanchosFormula.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace kelpo::formula {
namespace {

TEST(GanchosFormula, PortalPasswordFormulaRunsForThePerson) {
  kelpo::test::PessoasFolhaTeste banco;
  kelpo::test::ProgramasTeste programas;
  programas.ativos = {QStringLiteral("GPE")};
  banco.c().Execute(
      QStringLiteral("insert into formulas (codigo, tipoRetorno, formula, finalidade) values "
                     "('0100', 'T', 'resultado := colaborador.nome + \"!\"', 'UG');"
                     "insert into portal_configuracao (codformulasenha) values ('0100')"));
  auto pessoas = banco.pessoas();
  instalarGanchosFormula();
  pessoas->Next();
  EXPECT_EQ(core::getSenhaAutomaticaColaborador(*pessoas), "Bruno!");
}

TEST(GanchosFormula, FormulasReadTheServersClock) {
  kelpo::test::PessoasFolhaTeste banco;
  instalarGanchosFormula();
  banco.c().Execute(QStringLiteral("set time zone 'Etc/GMT-14'"));  // fourteen hours east of UTC
  const QDateTime servidor = rtl::ToQDateTime(serverDateTime());
  const QDateTime esperado = QDateTime::currentDateTimeUtc().addSecs(14 * 3600);
  EXPECT_LT(std::abs(QDateTime(servidor.date(), servidor.time(), Qt::UTC).secsTo(esperado)), 60);
}

}  // namespace
}  // namespace kelpo::formula
