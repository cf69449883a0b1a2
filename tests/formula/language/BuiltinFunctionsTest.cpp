#include "FormulaFixture.h"
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "formula/language/AnalysisError.h"
#include "formula/language/FormulaHost.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

using rtl::Variant;
using test::Compiled;

std::string describe(const Variant& v) {
  const QString text = v.type() == Variant::Type::Boolean ? QString(v.toBool() ? u'V' : u'F') : v.toString();
  return (QString::number(int(typeCodeOf(v))) + u':' + text).toStdString();
}

// A fixed workstation clock and server clock for the formulas of a test.
class BuiltinFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    rtl::SetClock([] { return QDateTime(QDate(2024, 6, 15), QTime(9, 0)); });
    core::ganchos().instalar(
        TGanchoRelogioServidor{[] { return rtl::EncodeDate(2024, 6, 10) + rtl::EncodeTime(14, 30, 5, 0).dayNumber(); }});
  }
  void TearDown() override { rtl::SetClock({}); }

  std::string value(const char* expression) {
    Compiled c(QStringLiteral("resultado := ") + QString::fromUtf8(expression));
    return describe(c.run());
  }
};

TEST_F(BuiltinFunctions, ComputeWhatTheirNamesSay) {
  struct Case {
    const char* expression;
    const char* result;
  };
  const Case cases[] = {
      {"arredondar(2.345)", "6:2,35"},
      {"arredondar(0 - 2.345)", "6:-2,35"},
      {"arredondar(2.3449)", "6:2,34"},
      {"media(1, 2, 2)", "6:1,67"},
      {"maximo(1, 3, 2)", "6:3"},
      {"minimo(4, 3, 5)", "6:3"},
      {"modulo(7, 3)", "3:1"},
      {"inteiro(2.9)", "3:2"},
      {"inteiro(0 - 2.9)", "3:-2"},
      {"ultimoDiaMes(2, 2024)", "7:29/02/2024"},
      {"ultimoDiaMes(12, 2023)", "7:31/12/2023"},
      {"dia({05/03/2024}) * 10000 + mes({05/03/2024}) * 1000 + ano({05/03/2024})", "6:55024"},
      {"diasemana({07/01/2024})", "3:7"},
      {"diasemana({08/01/2024})", "3:1"},
      {"diasemana({30/12/1899})", "3:6"},
      {"somadia({31/12/2023}, 1)", "7:01/01/2024"},
      {"somames({31/01/2024}, 1)", "7:29/02/2024"},
      {"somaano({29/02/2024}, 1)", "7:28/02/2025"},
      {"dataVazia({30/12/1899})", "11:V"},
      {"dataVazia({01/01/2024})", "11:F"},
      {"formatardata({05/03/2024}, \"dd/mm/yy\")", "256:05/03/24"},
      {"idade({16/06/2000})", "3:23"},
      {"idade({15/06/2000})", "3:24"},
      {"idadedatabase({15/06/2000}, {14/06/2024})", "3:23"},
      {"idadedatabase({14/06/2024}, {15/06/2000})", "3:23"},
      {"dataParaTexto({05/03/2024})", "256:05/03/2024"},
      {"dataHoraParaTexto({05/03/2024}, 'yyyy-mm-dd')", "256:2024-03-05"},
      {"textoParaData('05/03/2024')", "7:05/03/2024"},
      {"textoParaHora('08:15')", "7:30/12/1899 08:15:00"},
      {"retiraSimbolos('1.234-5/6 (a_b)')", "256:123456 ab"},
      {"numeroParaTexto(1.5)", "256:1,5"},
      {"textoParanumero('1,5')", "5:1,5"},
      {"textoParanumero('abc')", "5:0"},
      {"nomeMes(3)", "256:Marco"},
      {"nomeMes(13)", "256:"},
      {"subTexto(\"abcdef\", 2, 3)", "256:bcd"},
      {"subTexto(\"abcdef\", 4)", "256:def"},
      {"subTexto(\"abcdef\", 5, 10)", "256:ef"},
      {"subTexto(\"abcdef\", 9)", "256:"},
      {"tamanho('ação')", "3:4"},
      {"contido('ab', 'xaby')", "11:V"},
      {"contido('AB', 'xaby')", "11:F"},
      {"contido('', 'xaby')", "11:F"},
      {"diasEntre({31/01/2024}, {01/01/2024})", "3:30"},
      {"mesesEntre({01/01/2024}, {01/07/2024})", "3:5"},
      {"caractere(65, 66)", "256:AB"},
      {"semEspaco('  a b \t')", "256:a b"},
      {"substituir('a-b-c', '-', '+')", "256:a+b+c"},
      {"substituir('abc', '', '+')", "256:abc"},
      {"horaatualtexto", "256:14:30:05"},
      {"dataatual", "7:15/06/2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(value(c.expression), c.result);
  }
}

TEST_F(BuiltinFunctions, ReportTheirOwnArgumentErrors) {
  struct Case {
    const char* expression;
    const char* message;
  };
  const Case cases[] = {
      {"ultimoDiaMes(13, 2024)", "Parâmetros errados passado para a função \"ultimoDiaMes\""},
      {"ultimoDiaMes(2)", "Parâmetros errados passado para a função \"ultimoDiaMes\""},
      {"subTexto('abc')", "Número de parâmetros inválido passado para função \"subString\""},
      {"formatardata({01/01/2024})", "Número de parâmetros inválido passado para função \"formatarData\""},
      {"caractere('x')", "Parâmetros errados passado para a função \"caractere\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    try {
      value(c.expression);
      ADD_FAILURE() << "no error";
    } catch (const ESemanticError& e) {
      EXPECT_EQ(e.getMessage().toStdString(), c.message);
      EXPECT_EQ(e.getPosition(), -1);
    }
  }
  EXPECT_THROW(value("textoParaData('31/02/2024')"), rtl::EConvertError);
  // Dates stay between the years 1 and 9999.
  for (const char* outside :
       {"somames({01/01/0001}, 0 - 13)", "somaano({01/01/9999}, 1)", "somadia({31/12/9999}, 1)",
        "{31/12/9999} + 1", "dia({01/01/2024} + 99999999)"}) {
    SCOPED_TRACE(outside);
    EXPECT_THROW(value(outside), rtl::EConvertError);
  }
}

TEST_F(BuiltinFunctions, AlertaReachesTheContextsInteraction) {
  struct Coletora : core::IInteracao {
    QStringList mensagens;
    void mensagem(const QString& texto, const QString&) override { mensagens.append(texto); }
    core::TResposta pergunta(const QString&, const QString&, core::TResposta padrao) override {
      return padrao;
    }
  } coletora;
  Compiled c(QStringLiteral("resultado := alerta('Atenção', 'linha 2')"));
  {
    core::TContexto ctx;
    ctx.interacao = &coletora;
    core::TContextoScope escopo(ctx);
    EXPECT_EQ(describe(c.run()), "256:");
  }
  EXPECT_EQ(coletora.mensagens, QStringList{QStringLiteral("Atenção\rlinha 2\r")});
  // Without an interaction the message is dropped.
  EXPECT_EQ(describe(c.run()), "256:");
  EXPECT_EQ(coletora.mensagens.size(), 1);
}

}  // namespace
}  // namespace kelpo::formula
