#include "FormulaFixture.h"
#include "core/dictionary/Campo.h"
#include "core/dictionary/Tabela.h"
#include "formula/language/AnalysisError.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

using rtl::Variant;
using test::Compiled;

// "type:value", the value as the variant writes it, booleans as V/F.
std::string describe(const Variant& v) {
  const QString text = v.type() == Variant::Type::Boolean ? QString(v.toBool() ? u'V' : u'F') : v.toString();
  return (QString::number(int(typeCodeOf(v))) + u':' + text).toStdString();
}

std::string evaluate(const char* text) {
  Compiled c(QString::fromUtf8(text));
  return describe(c.run());
}

TEST(TEvaluate, EvaluatesLeftToRightWithTheLanguagesOwnOrder) {
  struct Case {
    const char* text;
    const char* result;
  };
  const Case cases[] = {
      {"", "3:0"},
      {"resultado := 10 / 3", "6:3,3333"},
      {"resultado := 1 / 3 * 3", "6:0,9999"},
      {"resultado := 10 - 2 - 3", "6:11"},
      {"resultado := (10 - 2) - 3", "6:5"},
      {"resultado := 10 - 2 + 3", "6:5"},
      {"resultado := 2 + 3 * 4", "6:14"},
      {"resultado := 2 * 3 ^ 2", "5:36"},
      {"resultado := 8 / 2 * 2", "6:8"},
      {"resultado := 2 * (3 + 4)", "6:14"},
      {"resultado := 5 / 0", "3:0"},
      {"resultado := 1 / (2 - 2)", "3:0"},
      // A failing "/" or "^" gives 0 and the walk goes on after its operand.
      {"resultado := 10 / textoParaData('x') + 1", "6:1"},
      {"resultado := 10 / (2 * textoParaData('x')) + 1", "6:1"},
      {"resultado := 5 + 10 / (2 + textoParaData('x')) + 1", "6:6"},
      {"resultado := (0 - 8) ^ 0.5", "3:0"},
      {"resultado := 'abc' ^ 2", "3:0"},
      {"resultado := 0 - 1", "6:-1"},
      {"resultado := 0.0003 / 2", "6:0,0002"},  // ties to even at the 4th decimal
      {"resultado := 0.0001 / 2", "6:0"},
      {"resultado := 1.23456", "6:1,2346"},
      {"resultado := 1 + 2 > 1", "6:0"},  // 1 + (2 > 1), true counting -1
      {"resultado := {02/01/2024} - {01/01/2024}", "5:1"},
      {"resultado := {31/12/2023} + 1", "7:01/01/2024"},
      {"resultado := 'a' + \"b\"", "256:ab"},
      {"resultado := 3 = 3 E 2 > 1", "11:V"},
      {"resultado := 1 > 2 OU 2 > 1", "11:V"},
      {"resultado := 'b' > 'a'", "11:V"},
      {"resultado := (1 > 2)", "11:F"},
      {"x := 1\rSE x = 1\r  resultado := 2\rSENAO\r  resultado := 3\rFIMSE", "6:2"},
      {"x := 2\rSE x = 1\r  resultado := 2\rSENAO\r  resultado := 3\rFIMSE", "6:3"},
      {"x := 2\rSE x = 1\r  resultado := 2\rFIMSE", "3:0"},
      // Nested blocks are skipped whole.
      {"SE 1 = 1\r  SE 1 = 2\r    resultado := 1\r  SENAO\r    resultado := 2\r  FIMSE\r"
       "SENAO\r  SE 1 = 1\r    resultado := 3\r  FIMSE\rFIMSE",
       "6:2"},
      {"SE 1 = 2\r  SE 1 = 1\r    resultado := 1\r  FIMSE\rSENAO\r  resultado := resultado + 5\rFIMSE",
       "6:5"},
      {"x := x + 1\rresultado := x * 2", "6:2"},
      // Money: products and quotients round ties to even at the 4th decimal,
      // in 64 bits when they fit and in 128 bits when they do not.
      {"resultado := 0.0005 * 0.5", "6:0,0002"},
      {"resultado := 0.0015 * 0.5", "6:0,0008"},
      {"resultado := 0 - 0.0015 * 0.5", "6:-0,0008"},
      {"resultado := 2 / 3", "6:0,6667"},
      {"resultado := 0 - 2 / 3", "6:-0,6667"},
      {"resultado := 90000000000 * 10", "6:900000000000"},
      {"resultado := 90000000000 / 0.5", "6:180000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(evaluate(c.text), c.result);
    Compiled walk(QString::fromUtf8(c.text));
    walk.evaluator->setCompiledForm(false);
    EXPECT_EQ(describe(walk.run()), c.result) << "walking the items";
    // Validation walks every branch of the same items.
    Compiled validation(QString::fromUtf8(c.text));
    validation.evaluator->setDebug(true);
    EXPECT_NO_THROW(validation.run());
  }
}

TEST(TEvaluate, MoneyBeyondItsRangeFallsBackToFloat) {
  // Product and quotient beyond money's range: the float of the same
  // operation, through the compiled form and the walk alike.
  for (const char* text : {"resultado := 400000000 * 400000000", "resultado := 900000000000 / 0.0001",
                           "resultado := 0.5 * 4000000000 * 400000000"}) {
    SCOPED_TRACE(text);
    Compiled compiled(QString::fromUtf8(text));
    Compiled walk(QString::fromUtf8(text));
    walk.evaluator->setCompiledForm(false);
    const Variant a = compiled.run();
    EXPECT_EQ(a.type(), Variant::Type::Float);
    EXPECT_EQ(describe(a), describe(walk.run()));
  }
  EXPECT_EQ(Compiled(QStringLiteral("resultado := 400000000 * 400000000")).run().toDouble(), 1.6e17);
  EXPECT_EQ(Compiled(QStringLiteral("resultado := 900000000000 / 0.0001")).run().toDouble(), 9e15);
  // Within the range, still exact money.
  EXPECT_EQ(evaluate("resultado := 90000000000000 * 10"), "6:900000000000000");
}

TEST(TEvaluate, RunsVeryLongAndDeeplyNestedFormulas) {
  QString sum = QStringLiteral("resultado := 1");
  for (int i = 0; i < 20000; ++i) sum += QStringLiteral(" + 1");
  EXPECT_EQ(describe(Compiled(sum).run()), "6:20001");

  const QString nested = QStringLiteral("resultado := ") + QString(300, u'(') + QStringLiteral("2 * 3") +
                         QString(300, u')') + QStringLiteral(" + 1");
  EXPECT_EQ(describe(Compiled(nested).run()), "6:7");

  QString blocks;
  for (int i = 0; i < 150; ++i) blocks += QStringLiteral("SE 1 = 1\r");
  blocks += QStringLiteral("resultado := 5\r");
  for (int i = 0; i < 150; ++i) blocks += QStringLiteral("FIMSE\r");
  EXPECT_EQ(describe(Compiled(blocks).run()), "6:5");
}

TEST(TEvaluate, VariablesKeepTheirValuesBetweenRuns) {
  Compiled c(QStringLiteral("n := n + 1\rSE n < 3\r  resultado := n * 10\rFIMSE"));
  EXPECT_EQ(describe(c.run()), "6:10");
  EXPECT_EQ(describe(c.run()), "6:20");
  EXPECT_EQ(describe(c.run()), "6:20");  // not assigned: the last value stays
  EXPECT_EQ(describe(c.evaluator->getVariable(QStringLiteral("n"))->value), "6:3");
}

TEST(TEvaluate, ValidationRunsBothBranches) {
  const QString text = QStringLiteral("SE 1 = 1\r  a := 1\rSENAO\r  b := dia(dataatual)\rFIMSE\rc := 1");
  Compiled normal(text);
  normal.run();
  EXPECT_EQ(describe(normal.evaluator->getVariable(QStringLiteral("b"))->value), "3:0");
  EXPECT_EQ(normal.evaluator->getVariable(QStringLiteral("b"))->varType, ftUndefined);

  Compiled validation(text);
  validation.evaluator->setDebug(true);
  validation.run();
  for (const char* name : {"a", "b", "c"})
    EXPECT_NE(validation.evaluator->getVariable(QString::fromLatin1(name))->varType, ftUndefined) << name;
  // A function gives the placeholder of its type.
  EXPECT_EQ(describe(validation.evaluator->getVariable(QStringLiteral("b"))->value), "3:0");
}

TEST(TEvaluate, RaisesTypeErrorsWithTheirPositions) {
  struct Case {
    const char* text;
    TFormulaType resultType;
    bool validation;
    const char* message;
    int position;
  };
  const Case cases[] = {
      {"x := 1\rSE x\rFIMSE", ftUndefined, false, "Tipo de dado incorreto", 12},
      {"x := 1\rx := \"a\"", ftUndefined, false, "Tipo de dado inválido", 13},
      {"resultado := {01/01/2024}", ftCurrency, false, "Tipo de dado inválido", 14},
      {"resultado := 1 > 2", ftString, false, "Tipo de dado inválido", 18},
      {"x := tamanho(1)", ftUndefined, true, "Tipo incorreto de parâmetros para a função \"tamanho\"", 16},
      {"x := somadia({01/01/2024})", ftUndefined, true,
       "Número incorreto de parâmetros para a função \"somadia\"", 27},
      {"x := somadia({01/01/2024})", ftUndefined, false,
       "Número incorreto de parâmetros para a função \"somadia\"", -1},
      {"x := maximo(1, 'a')", ftUndefined, true, "Tipo incorreto de parâmetros para a função \"maximo\"", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Compiled compiled(QString::fromUtf8(c.text), c.resultType);
    compiled.evaluator->setDebug(c.validation);
    try {
      compiled.run();
      ADD_FAILURE() << "no error";
    } catch (const ESemanticError& e) {
      EXPECT_EQ(e.getMessage().toStdString(), c.message);
      EXPECT_EQ(e.getPosition(), c.position);
    }
  }
}

TEST(TEvaluate, AnUnknownNameAtRunTimeIsReportedInBothModes) {
  for (bool validation : {true, false}) {
    Compiled c(QStringLiteral("resultado := w + 1"), ftUndefined, /*parse=*/false);
    c.evaluator->setDebug(validation);
    try {
      c.run();
      ADD_FAILURE() << "no error";
    } catch (const ESemanticError& e) {
      EXPECT_EQ(e.getMessage(), QStringLiteral("Variável inexistente \"w\""));
      EXPECT_EQ(e.getPosition(), 14);
    }
  }
}

// A context declares its own names in loadDefs, after the general ones.
class TEvaluateDeTeste : public TEvaluate {
 public:
  explicit TEvaluateDeTeste(TLexico& tokens) : TEvaluate(ftCurrency, DeferLoad{}) { loadTokens(tokens); }

 protected:
  void loadDefs() override {
    TEvaluate::loadDefs();
    addVariable(QStringLiteral("salario"), ftCurrency, rtl::Currency(1000));
    addFunction(
        QStringLiteral("dobro"), ftCurrency,
        [this](const TFunctionArgs& args) {
          return arithmetic('*', arg(args, 0, QStringLiteral("dobro")), Variant(2));
        },
        {ftCurrency}, 1);
  }
};

TEST(TEvaluate, ContextsAddTheirNamesBeforeTheTokensLoad) {
  TLexico lexer(QStringLiteral("resultado := dobro(salario) + tamanho('ab')\r"));
  TEvaluateDeTeste context(lexer);
  TSemantico semantic(context);
  TSintatico().parse(lexer, semantic);
  EXPECT_EQ(context.items().front().id, t_id);
  EXPECT_EQ(context.items()[2].id, FUNC);
  EXPECT_EQ(describe(context.evaluate()), "6:2002");
}

// A context with host variables of every kind and functions that count
// their calls, read a variable by name and set one by name: what a run must
// show them is the same whether the items are walked or compiled.
class TEvaluateHospede : public TEvaluate {
 public:
  explicit TEvaluateHospede(TLexico& tokens) : TEvaluate(ftUndefined, DeferLoad{}) { loadTokens(tokens); }
  int calls = 0;

 protected:
  void loadDefs() override {
    TEvaluate::loadDefs();
    addVariable(QStringLiteral("n"), ftCurrency, Variant());
    addVariable(QStringLiteral("m"), ftCurrency, rtl::Currency::fromRaw(INT64_MAX - 1));
    addVariable(QStringLiteral("t"), ftString, QStringLiteral("abc"));
    addVariable(QStringLiteral("d"), ftDateTime, Variant::fromDateTime(rtl::EncodeDate(2024, 2, 28)));
    addVariable(QStringLiteral("i"), ftInteger, 7);
    addVariable(QStringLiteral("x"), ftCurrency, rtl::Currency(1));
    addFunction(
        QStringLiteral("conta"), ftCurrency,
        [this](const TFunctionArgs& args) {
          ++calls;
          return arg(args, 0, QStringLiteral("conta"));
        },
        {ftCurrency}, 1);
    addFunction(
        QStringLiteral("lex"), ftCurrency,
        [this](const TFunctionArgs&) { return getVariable(QStringLiteral("x"))->value; }, {ftCurrency}, 1);
    addFunction(
        QStringLiteral("poex"), ftCurrency,
        [this](const TFunctionArgs& args) {
          setVariableValue(QStringLiteral("x"), arg(args, 0, QStringLiteral("poex")));
          return Variant(true);
        },
        {ftCurrency}, 1);
    // Runs the formula once more from inside the run, as a host function
    // may.
    addFunction(
        QStringLiteral("denovo"), ftString,
        [this](const TFunctionArgs&) {
          if (!inner) {
            // The inner run reads other text from t than the outer run did.
            inner = true;
            TVariable& t = *getVariable(QStringLiteral("t"));
            const Variant outer = t.value;
            t.value = QStringLiteral("zzz");
            evaluate();
            t.value = outer;
            inner = false;
          }
          return Variant(QStringLiteral("d"));
        },
        {ftCurrency}, 1);
  }
  bool inner = false;
};

// The result or the error of two runs, then every variable and the count of
// calls: "type:value" as describe writes them.
std::string runHosted(const QString& text, bool compiled) {
  TLexico lexer(text + u'\r');
  TEvaluateHospede host(lexer);
  TSemantico semantic(host);
  try {
    TSintatico().parse(lexer, semantic);
  } catch (const EAnalysisError& e) {
    return "not parsed: " + e.getMessage().toStdString();
  }
  host.setCompiledForm(compiled);
  std::string out;
  for (int run = 0; run < 2; ++run) {
    try {
      out += describe(host.evaluate());
    } catch (const rtl::Exception& e) {
      const auto* analysis = dynamic_cast<const EAnalysisError*>(&e);
      out += "error " + e.Message().toStdString() + " at " +
             std::to_string(analysis ? analysis->getPosition() : -2);
    }
    out += " |";
  }
  for (const char* name : {"resultado", "n", "m", "t", "d", "i", "x", "y", "z"})
    if (TVariable* v = host.getVariable(QString::fromLatin1(name)))
      out += std::string(" ") + name + "=" + describe(v->value) + "/" + std::to_string(int(v->varType));
  return out + " calls=" + std::to_string(host.calls);
}

TEST(TEvaluate, TheCompiledFormGivesWhatTheWalkGives) {
  const char* const cases[] = {
      // Nulls: arithmetic gives null, comparison sorts null first, null is
      // no condition.
      "resultado := n + 1",
      "resultado := n * m",
      "resultado := n < 0\ry := n = n",
      "resultado := n E 1 = 1",
      "SE n\r  y := 1\rFIMSE",
      "y := n\rresultado := y",
      // Money beyond its range: "*" and "/" fall back to float, "+" raises.
      "resultado := m * 2",
      "resultado := m / 0.5",
      "resultado := m + m",
      "resultado := 0 - m - m",
      "resultado := m * i - 1",
      // Integers and money mixed, integer overflow to float.
      "y := i * 3\rresultado := y / 2 + i",
      "y := i * 1000000000 * 1000000000 * 1000",
      "resultado := i > 6.5 E i < 7.5",
      // Text.
      "resultado := t + 'x' + t",
      "resultado := t > 'abb'\ry := t = 'abc'",
      "resultado := tamanho(t) * 2",
      "resultado := t * 2",
      "t := 1",
      "x := 'a'",
      "resultado := subTexto(t, 2, 1) + t",
      // Dates.
      "resultado := d + 1",
      "resultado := d - {01/01/2024}",
      "resultado := dia(d + 1) * 10 + mes(d + 1)",
      "resultado := d > {01/01/2024}",
      "d := d + 0.5\rresultado := d",
      "d := 1",
      // E and OU run both sides.
      "resultado := 1 > 2 E conta(1) > 0",
      "resultado := 1 < 2 OU conta(2) > 0",
      // Calls: variables are written back before each call and read again
      // after it.
      "x := 5\ry := lex(0)",
      "x := x + 1\ry := poex(40)\rresultado := x + 2",
      "x := 2\rz := x * lex(0) + conta(x)",
      "resultado := arredondar(m / 3) + inteiro(x / 3) + arredondar(i)",
      // A failing "/" or "^" gives 0 after its operand's effects.
      "resultado := 10 / (conta(1) + textoParaData('x')) + 1",
      "resultado := 10 / (5 / textoParaData('x') + 2)",
      "resultado := 't' ^ conta(2) + 1",
      "resultado := 2 ^ conta(3) / 0",
      // Variables written before an error keep their values.
      "x := 3\ry := 4\rz := m + m",
      "x := 3\rSE x\r  y := 1\rFIMSE",
      // Blocks.
      "SE i > 5\r  SE x = 1\r    y := 1\r  SENAO\r    y := 2\r  FIMSE\rSENAO\r  y := 3\rFIMSE\rresultado := "
      "y",
      "resultado := resultado + 1",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const std::string compiled = runHosted(QString::fromUtf8(text), true);
    EXPECT_EQ(compiled, runHosted(QString::fromUtf8(text), false));
    EXPECT_EQ(compiled.find("not parsed"), std::string::npos) << compiled;
  }
  // A few outcomes pinned outright.
  EXPECT_EQ(runHosted(QStringLiteral("x := x + 1\ry := poex(40)\rresultado := x + 2"), true).substr(0, 6),
            "6:42 |");
  EXPECT_EQ(runHosted(QStringLiteral("x := 5\rresultado := lex(0)"), true).substr(0, 5), "6:5 |");
}

TEST(TEvaluate, ARunInsideARunLeavesTheOuterRunsValuesAlone) {
  // The text read from t and the literal wait in the outer run while the
  // function runs the formula again (the walk, which keeps one position,
  // is no reference here).
  EXPECT_EQ(runHosted(QStringLiteral("x := x + 1\rresultado := t + 'x' + denovo(1) + t"), true),
            "256:abcxdabc |256:abcxdabc | resultado=256:abcxdabc/256 n=1:/6 m=6:922337203685477,5806/6 "
            "t=256:abc/256 d=7:28/02/2024/7 i=3:7/3 x=6:5/6 calls=0");
}

// Employees and their dependants, the dependants sorted by employee.
class TEvaluatePercorra : public ::testing::Test {
 protected:
  void SetUp() override {
    tabela.addCampo(std::make_unique<core::TCampo>(
        QStringLiteral("idColaborador"), QStringLiteral("Colaborador"), core::tcInt, core::tcNotNull));
    tabela.addCampo(std::make_unique<core::TCampo>(QStringLiteral("valor"), QStringLiteral("Valor"),
                                                   core::tcDecimal, 15, 2, core::tcNull));
    colaboradores.AddField(QStringLiteral("id"), Variant::Type::Integer);
    colaboradores.CreateDataSet();
    for (int id : {1, 2, 9}) {
      colaboradores.Append();
      colaboradores.FieldByName(QStringLiteral("id")).SetValue(id);
      colaboradores.Post();
    }
    dependentes.AddField(QStringLiteral("idColaborador"), Variant::Type::Integer);
    dependentes.AddField(QStringLiteral("valor"), Variant::Type::Currency);
    dependentes.CreateDataSet();
    const std::pair<int, const char*> rows[] = {{1, "10"}, {2, "1,5"}, {2, ""}, {2, "2,25"}, {3, "100"}};
    for (auto [id, valor] : rows) {
      dependentes.Append();
      dependentes.FieldByName(QStringLiteral("idColaborador")).SetValue(id);
      dependentes.FieldByName(QStringLiteral("valor")).SetAsString(QString::fromLatin1(valor));
      dependentes.Post();
    }
  }

  Compiled compile(const QString& text) {
    Compiled c(text, ftUndefined, false);
    TObjectSupport& object = c.evaluator->addObject(QStringLiteral("dependente"));
    object.query = &dependentes;
    object.table = &tabela;
    object.supportRelation = true;
    object.keyField = QStringLiteral("idColaborador");
    object.foreignField = &colaboradores.FieldByName(QStringLiteral("id"));
    c.parse();
    return c;
  }

  void moveTo(int id) { ASSERT_TRUE(colaboradores.Locate(QStringLiteral("id"), Variant(id))); }

  core::TTabela tabela{QStringLiteral("dependentes"), QStringLiteral("Dependentes")};
  db::MemDataSet colaboradores;
  db::MemDataSet dependentes;
};

TEST_F(TEvaluatePercorra, RunsTheBodyOncePerRelatedRow) {
  Compiled c = compile(QStringLiteral(
      "total := 0\rn := 0\rPERCORRA dependente\r  total := total + dependente.valor\r  n := n + 1\r"
      "FIMPERCORRA\rresultado := total * 100 + n"));
  moveTo(2);
  EXPECT_EQ(describe(c.run()), "6:378");  // 1,50 + 0 (null) + 2,25, three rows
  moveTo(1);
  EXPECT_EQ(describe(c.run()), "6:1001");
}

TEST_F(TEvaluatePercorra, NoRelatedRowsSkipsTheBodyAndNestedLoops) {
  Compiled c = compile(QStringLiteral(
      "n := 0\rPERCORRA dependente\r  PERCORRA dependente\r    n := n + 1\r  FIMPERCORRA\r  n := n + 10\r"
      "FIMPERCORRA\rresultado := n + 1"));
  moveTo(9);
  EXPECT_EQ(describe(c.run()), "6:1");
}

TEST_F(TEvaluatePercorra, ValidationChecksFieldsAgainstTheDictionary) {
  Compiled c =
      compile(QStringLiteral("PERCORRA dependente\r  x := dependente.valor + dependente.idcolaborador\r"
                             "FIMPERCORRA\ry := dependente.outro"));
  c.evaluator->setDebug(true);
  try {
    c.run();
    FAIL() << "accepted an unknown field";
  } catch (const ESemanticError& e) {
    EXPECT_EQ(e.getMessage(), QStringLiteral("Propriedade inválida para o objeto \"dependente.outro\""));
    EXPECT_EQ(e.getPosition(), 89);
  }
  EXPECT_EQ(describe(c.evaluator->getVariable(QStringLiteral("x"))->value), "6:0");
}

}  // namespace
}  // namespace kelpo::formula
