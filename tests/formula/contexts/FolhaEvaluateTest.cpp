// The payroll, integration and time-keeping contexts: what the payroll
// formula functions hand the engine, the entries and datasets they read,
// and the weekday of the time-keeping context.
#include "ContextoTeste.h"
#include "fixtures/PessoasFolhaTeste.h"
#include "fixtures/QStringPrinter.h"
#include "formula/language/AnalysisError.h"
#include "formula/language/FolhaEvaluate.h"
#include "formula/language/PontoEvaluate.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

using rtl::Currency;
using test::Contexto;

class Verba : public TVerba {
 public:
  explicit Verba(QString evento, Currency referencia = {})
      : evento(std::move(evento)), referencia(referencia) {}
  QString getEvento() const override { return evento; }
  Currency getReferencia() const override { return referencia; }
  void setReferencia(Currency r) override { referencia = r; }
  void setComplemento(const QString& c) override { complemento = c; }
  QString evento;
  Currency referencia;
  QString complemento;
};

// A context whose callbacks write what they are given into `chamadas`.
struct Folha : Contexto<TFolhaEvaluate> {
  QStringList chamadas;
  explicit Folha(const QString& formula) : Contexto<TFolhaEvaluate>(formula) {
    ctx->setCompetencia(1, 2024);
    ctx->setFuncaoCalculoEvento([this](const QString& e, Currency v, Currency r, bool p) -> TVerba* {
      chamadas << QStringLiteral("calculo %1 %2 %3 %4").arg(e, v.toString(), r.toString()).arg(p);
      return nullptr;
    });
    ctx->setFuncaoPensao([this](Currency a, Currency b, int n, int m, const QString& e, bool f) {
      chamadas << QStringLiteral("pensao %1 %2 %3 %4 [%5] %6")
                      .arg(a.toString(), b.toString())
                      .arg(n)
                      .arg(m)
                      .arg(e)
                      .arg(f);
      return Currency::fromInt64(1);
    });
    ctx->setFuncaoValorCalculado([](const QString& e) { return Currency::fromInt64(e.toInt() * 10); });
    ctx->setFuncaoRemoveEvento([this](const QString& e) { chamadas << QStringLiteral("remove %1").arg(e); });
    ctx->setFuncaoPercentualIndividualBeneficio([this](const QString& c, const QString& t) {
      chamadas << QStringLiteral("percentual %1 %2").arg(c, t);
      return Currency();
    });
    auto projetar = [this](const char* nome) {
      return [this, nome](const QString& e, Currency v, const QStringList& ignorar) {
        chamadas << QStringLiteral("%1 %2 %3 [%4]")
                        .arg(QString::fromLatin1(nome), e, v.toString(), ignorar.join(u','));
        return Currency::fromInt64(2);
      };
    };
    ctx->setFuncaoProjetarValorBruto(projetar("bruto"));
    ctx->setFuncaoProjetarValorLiquido(projetar("liquido"));
  }
};

TEST(FolhaEvaluate, FormulaFunctionsReachTheEngineWithTheirArguments) {
  struct Caso {
    const char* formula;
    const char* chamadas;
    const char* resultado;
  };
  const Caso casos[] = {
      {R"(calcularevento("0150", 10))", "calculo 0150 0 10 0", "0"},
      {R"(calcularevento("0150", 100, 10))", "calculo 0150 100 10 0", "0"},
      {"pensaoalimenticia(1.5, 2, 2)", "pensao 1,5 2 2 10 [] 0", "1"},
      {"pensaoalimenticia(1, 2, 3, 4)", "pensao 1 2 3 4 [] 0", "1"},
      {R"(valorcalculado("0001", "0002"))", "", "30"},
      {R"(removerevento("0007"))", "remove 0007", ""},
      {R"(percBeneficioIndividual("B1"))", "percentual B1 O", "0"},
      {R"(percBeneficioIndividual("B1", "E"))", "percentual B1 E", "0"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.formula);
    Folha f(QStringLiteral("resultado := ") + QString::fromUtf8(caso.formula));
    EXPECT_EQ(f.run().toString(), QString::fromUtf8(caso.resultado));
    EXPECT_EQ(f.chamadas.join(u';'), QString::fromUtf8(caso.chamadas));
  }
}

TEST(FolhaEvaluate, WrongCountsAndAMissingEntryAreErrorsNotReadsOfWhatIsNotThere) {
  struct Caso {
    const char* formula;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"pensaoalimenticia(1, 2)", "Número incorreto de parâmetros para a função \"pensaoalimenticia\""},
      {R"(calcularevento("0150"))", "Número de parâmetros inválidos para a função \"calcularEvento\""},
      {"projetarvalorbruto(1500)",
       "A função \"projetarValorBruto\" só pode ser usada no cálculo de um evento."},
      {"projetarvalorliquido(1500)",
       "A função \"projetarValorLiquido\" só pode ser usada no cálculo de um evento."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.formula);
    Folha f(QStringLiteral("resultado := ") + QString::fromUtf8(caso.formula));
    try {
      f.run();
      ADD_FAILURE() << "ran";
    } catch (const ESemanticError& e) {
      EXPECT_EQ(e.getMessage(), QString::fromUtf8(caso.mensagem));
    }
    EXPECT_TRUE(f.chamadas.isEmpty());
  }
}

TEST(FolhaEvaluate, TheCurrentEntryServesOneEvaluationOnly) {
  Folha f(
      R"(definirReferenciaVerba(referenciaevento + 5)
definirComplementoVerba("horas")
resultado := projetarvalorbruto(1500.5, "0001", "0002"))");
  Verba verba(QStringLiteral("0150"), Currency::fromInt64(10));
  f->setVerba(&verba);
  EXPECT_EQ(f.run().toString(), "2");
  EXPECT_EQ(verba.referencia, Currency::fromInt64(15));
  EXPECT_EQ(verba.complemento, "horas");
  EXPECT_EQ(f.chamadas.join(u';'), "bruto 0150 1500,5 [0001,0002]");
  EXPECT_EQ(f->getVerba(), nullptr);
  EXPECT_THROW(f.run(), ESemanticError);  // no entry any more
  EXPECT_EQ(verba.referencia, Currency::fromInt64(15));
}

TEST(FolhaEvaluate, CalculatedReferencesBasesAndRaisBase) {
  Folha f("resultado := referenciacalculado(\"0150\") + baseinssnormal + baseirrfdecimo + baserais");
  EXPECT_EQ(f.run().toString(), "0");  // no entry list
  Verba calculada(QStringLiteral("0150"), Currency::fromInt64(3));
  const TVerbas verbas{{QStringLiteral("0150"), &calculada}};
  f->setVerbas(&verbas);
  TBases bases;
  bases.previdencia[0].normal = Currency::fromInt64(100);
  bases.previdencia[1].normal = Currency::fromInt64(20);
  bases.irrf.decimo = Currency::fromInt64(1000);
  f->setBases(bases);
  EXPECT_EQ(f.run().toString(), "1123");
}

TEST(FolhaEvaluate, FixedAndExtraEntriesOfTheCurrentEmployee) {
  kelpo::test::PessoasFolhaTeste banco;
  auto pessoas = banco.pessoas();
  Folha f(R"(v := valorfixo("0003")
i := informadofixo("0003")
x := informadoextra("0003")
resultado := v)");
  f->setColaborador(pessoas.get());
  auto valores = [&f] {
    f.run();
    QStringList l;
    for (const char* nome : {"v", "i", "x"}) l << f->getVariable(QString::fromLatin1(nome))->value.toString();
    return l.join(u'|');
  };
  EXPECT_EQ(valores(), "0|False|False");  // no datasets given
  auto fixos = banco.abrir(QStringLiteral("select idPessoa, evento, valor from fp_eventos_fixos"));
  f->setFixo(fixos.get());
  EXPECT_EQ(valores(), "30|True|False");
  pessoas->Next();
  EXPECT_EQ(valores(), "0|False|False");
}

TEST(PontoEvaluate, OnlyTheDatesWeekdayIsTrue) {
  Contexto<TPontoEvaluate> f("resultado := domingo");
  f->setCompetencia(6, 2024);
  auto dias = [&f] {
    f.run();
    QString l;
    for (const char* nome : {"segunda", "terca", "quarta", "quinta", "sexta", "sabado", "domingo"})
      l += f->getVariable(QString::fromLatin1(nome))->value.toBool() ? u'1' : u'0';
    return l;
  };
  f->setDiaSemana(rtl::EncodeDate(2024, 6, 9));  // a Sunday
  EXPECT_EQ(dias(), "0000001");
  f->setDiaSemana(rtl::EncodeDate(2024, 6, 10));
  EXPECT_EQ(dias(), "1000000");
}

}  // namespace
}  // namespace kelpo::formula
