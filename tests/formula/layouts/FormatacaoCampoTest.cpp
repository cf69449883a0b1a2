// Writing and reading one field's value, by the field's definition alone.
#include "fixtures/QStringPrinter.h"
#include "formula/layouts/ConversaoRetorno.h"
#include "formula/layouts/FormatacaoRemessa.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace kelpo::formula {
namespace {

TLayoutCampo campo(const char* formato, int tamanho, const char* alinhamento = "E", char fill = ' ',
                   const char* mascara = "") {
  TLayoutCampo c;
  c.descricao = QStringLiteral("Valor");
  c.formato = QString::fromLatin1(formato);
  c.tamanho = tamanho;
  c.alinhamento = QString::fromLatin1(alinhamento);
  c.preenchimento = QChar::fromLatin1(fill);
  c.mascara = QString::fromLatin1(mascara);
  return c;
}

TLayoutCampo numero(int decimais, const char* milhar, const char* fracao, int tamanho) {
  TLayoutCampo c = campo("N", tamanho, "D", '0');
  c.digitoDecimal = decimais;
  c.separadorMilhar = QString::fromLatin1(milhar);
  c.separadorFracao = QString::fromLatin1(fracao);
  return c;
}

TEST(FormatacaoRemessa, FixedWidthValues) {
  struct Caso {
    TLayoutCampo campo;
    QString valor;
    QString esperado;
  };
  const Caso casos[] = {
      {numero(2, ".", ",", 10), "1234,5", "001.234,50"},
      {numero(2, ".", ",", 10), "1234,567", "001.234,56"},  // dropped, not rounded
      {[] {
         TLayoutCampo c = numero(2, "", ",", 0);
         c.alinhamento = QString();
         return c;
       }(),
       "", ",00"},
      {campo("T", 14, "D", '0', "999.999.999-99"), "12345678901", "000.123.456-78"},
      {campo("T", 3, "E", ' ', "9A9"), "X12", "9X1"},  // "9" over a non-digit stays "9"
      {campo("D", 8, "E", ' ', "AAAAMMDD"), "05/03/2024", "20240305"},
      {campo("D", 6, "E", ' ', "DDMMAA"), "05/03/2024 10:00:00", "050324"},
      {campo("D", 8, "E", ' ', "ddmmaaaa"), "05/03/2024", "0503AAAA"},
      {campo("D", 4, "E", ' ', "AAAAMMDD"), "", "    "},
      {campo("H", 4, "E", ' ', "HHMM"), "05/03/2024 13:45:10", "1345"},
      {campo("T", 0), "ABC", ""},
      {campo("T", 5, "E", '*'), "  ab ", "ab***"},
      {campo("T", 2, "D", '0'), "abcd", "ab"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(formatarCampoRemessa(c.campo, c.valor, {}).texto, c.esperado) << c.valor;
}

TEST(FormatacaoRemessa, DelimitedValuesAndMandatoryFields) {
  const TOpcoesFormatacao delimitado{.delimitado = true, .separador = u';'};
  EXPECT_EQ(formatarCampoRemessa(campo("T", 0), QStringLiteral(" a;b "), delimitado).texto, "a b;");
  EXPECT_EQ(formatarCampoRemessa(campo("T", 3, "D", '0'), QStringLiteral("7"), delimitado).texto, "007;");

  TLayoutCampo obrigatorio = campo("T", 5);
  obrigatorio.obrigatorio = true;
  const TValorFormatado vazio = formatarCampoRemessa(obrigatorio, QStringLiteral("  "), {});
  EXPECT_TRUE(vazio.obrigatorioVazio);
  EXPECT_FALSE(
      formatarCampoRemessa(obrigatorio, QStringLiteral("  "), {.checarCriticas = false}).obrigatorioVazio);
}

TEST(ConversaoRetorno, DatesTimesAndNumbers) {
  auto data = [](const char* texto) {
    return converterValorRetorno(campo("D", 6, "E", ' ', "DDMMAA"), QString::fromLatin1(texto), {.linha = 4});
  };
  int a = 0, m = 0, d = 0;
  rtl::DecodeDate(data("010299").valor.toDateTime(), a, m, d);
  EXPECT_EQ(a, 1999);
  rtl::DecodeDate(data("010228").valor.toDateTime(), a, m, d);
  EXPECT_EQ(a, 2028);
  rtl::DecodeDate(data("010229").valor.toDateTime(), a, m, d);
  EXPECT_EQ(a, 1929);
  const TValorConvertido invalida = data("310224");
  EXPECT_TRUE(invalida.houveCritica);
  EXPECT_EQ(invalida.erros.value(0), "Data inválida: campo (Valor) valor: 310224 Linha: 4");

  const TValorConvertido hora =
      converterValorRetorno(campo("H", 4, "E", ' ', "HHMM"), QStringLiteral("0930"), {});
  EXPECT_EQ(hora.valor.toDateTime(), rtl::EncodeTime(9, 30, 0, 0));

  TLayoutCampo implicito = numero(2, "", ",", 5);
  implicito.preenchimento = u' ';
  EXPECT_EQ(converterValorRetorno(implicito, QStringLiteral("12345"), {}).valor.toCurrency(),
            rtl::Currency::fromRaw(1234500));
  TLayoutCampo comMilhar = implicito;
  comMilhar.separadorMilhar = QStringLiteral(".");
  EXPECT_EQ(converterValorRetorno(comMilhar, QStringLiteral("1.234,5"), {}).valor.toString(), "1234,5");
  TLayoutCampo inteiro = numero(2, "", "", 5);
  inteiro.preenchimento = u' ';
  const TValorConvertido n = converterValorRetorno(inteiro, QStringLiteral("12345"), {});
  EXPECT_EQ(n.valor.type(), rtl::Variant::Type::Integer);
  EXPECT_EQ(n.valor.toInt64(), 12345);
  const TValorConvertido ruim = converterValorRetorno(inteiro, QStringLiteral("12a"), {.linha = 2});
  EXPECT_EQ(ruim.erros.value(0), "Valor (12a) definido para o Campo (Valor) não é válido. Linha: 2");
}

TEST(ConversaoRetorno, ChecksAndSlicing) {
  TLayoutCampo obrigatorio = campo("T", 3);
  obrigatorio.obrigatorio = true;
  EXPECT_EQ(converterValorRetorno(obrigatorio, QString(), {.linha = 7}).erros.value(0),
            "Campo obrigatório não informado (Valor) Linha: 7");
  EXPECT_FALSE(converterValorRetorno(obrigatorio, QStringLiteral("   "), {}).houveCritica);
  EXPECT_TRUE(converterValorRetorno(campo("T", 3), QString(), {.colunaChave = true}).houveCritica);
  const TValorConvertido curto =
      converterValorRetorno(campo("T", 4, "D", '0'), QStringLiteral("12"), {.linha = 1});
  EXPECT_EQ(curto.erros.value(0),
            "O tamanho do campo não foi preenchido de acordo com o layout (Valor) Linha: 1");

  EXPECT_EQ(cortarLinhaDelimitada(QStringLiteral("a;b"), u';', 4), (QStringList{"a", "b", "", ""}));
  EXPECT_EQ(cortarLinhaDelimitada(QStringLiteral("a;b;"), u';', 3), (QStringList{"a", "b", ""}));
  EXPECT_EQ(fatiarLinha(QStringLiteral("abcdef"), 0, 2), "ab");
  EXPECT_EQ(fatiarLinha(QStringLiteral("abcdef"), 5, 4), "ef");
}

}  // namespace
}  // namespace kelpo::formula
