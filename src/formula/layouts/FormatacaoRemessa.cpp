#include "formula/layouts/FormatacaoRemessa.h"

#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrConvert.h"

namespace kelpo::formula {

QString textoDoValor(const rtl::Variant& valor) {
  switch (valor.type()) {
    case rtl::Variant::Type::Null:
      return {};
    case rtl::Variant::Type::Float:
      return rtl::FloatToStr(valor.toDouble());
    case rtl::Variant::Type::Currency:
      return rtl::CurrToStr(valor.toCurrency());
    case rtl::Variant::Type::DateTime:
      return rtl::FormatDateTime(u"dd/mm/yyyy hh:nn:ss", valor.toDateTime());
    default:
      return valor.toString();
  }
}

QString preencher(const QString& texto, int tamanho, const QString& alinhamento, QChar preenchimento) {
  const QString t = texto.trimmed();
  if (tamanho <= 0) return {};
  if (t.size() >= tamanho) return t.left(tamanho);
  const QString fill(tamanho - t.size(), preenchimento);
  return alinhamento == u"D" ? fill + t : t + fill;
}

QString aplicarMascaraTexto(const QString& texto, const QString& mascara, int tamanho) {
  QString saida;
  qsizetype leitura = 0;
  for (int i = 0; i < tamanho && i < mascara.size(); ++i) {
    const QChar m = mascara.at(i);
    const QChar c = leitura < texto.size() ? texto.at(leitura) : QChar();
    if (m == u'A') {
      if (!c.isNull()) saida += c;
      ++leitura;
    } else if (m == u'9') {
      if (c >= u'0' && c <= u'9') {
        saida += c;
        ++leitura;
      } else {
        saida += u'9';
      }
    } else {
      saida += m;
    }
  }
  return saida;
}

QString formatarNumeroRemessa(const QString& texto, const TLayoutCampo& campo) {
  const QChar marca = texto.contains(u',') ? u',' : u'.';
  const qsizetype pos = texto.indexOf(marca);
  const QString decimal = pos < 0 ? QString() : texto.mid(pos + 1, campo.digitoDecimal);
  QString inteiro = pos < 0 ? QString() : texto.left(pos);
  if (inteiro.isEmpty()) inteiro = texto;
  const QString milhar = campo.separadorMilhar.trimmed();
  QString invertido;
  int contados = 0;
  for (qsizetype i = inteiro.size() - 1; i >= 0; --i) {
    ++contados;
    const QChar c = inteiro.at(i);
    if (!c.isSpace()) invertido += c;
    if (contados % 3 == 0 && i > 0) {
      for (qsizetype k = milhar.size() - 1; k >= 0; --k) invertido += milhar.at(k);
    }
  }
  std::reverse(invertido.begin(), invertido.end());
  return invertido + campo.separadorFracao.trimmed() + decimal.leftJustified(campo.digitoDecimal, u'0', true);
}

namespace {

rtl::TDateTime lerDataHora(const QString& texto) {
  return rtl::StrToDateTime(texto.trimmed());
}

QString substituir(QString texto, const QString& de, const QString& para) {
  return de.isEmpty() ? texto : texto.replace(de, para);
}

}  // namespace

TValorFormatado formatarCampoRemessa(const TLayoutCampo& campo, const QString& valor,
                                     const TOpcoesFormatacao& opcoes) {
  TValorFormatado r;
  QString texto = valor;
  int tamanho = campo.tamanho;
  if (opcoes.delimitado && tamanho == 0) tamanho = int(texto.size());
  if (opcoes.checarCriticas && campo.obrigatorio && texto.trimmed().isEmpty()) {
    r.obrigatorioVazio = true;
  } else {
    if (campo.formato == u"T") {
      texto = preencher(texto, tamanho, campo.alinhamento, campo.preenchimento);
      if (!campo.mascara.isEmpty() && !texto.trimmed().isEmpty())
        texto = aplicarMascaraTexto(texto, campo.mascara, tamanho);
    } else if (campo.formato == u"D") {
      if (!campo.mascara.isEmpty() && !texto.trimmed().isEmpty()) {
        QString marcador;
        for (QChar c : campo.mascara)
          if (c == u'A' || c == u'Y') marcador += c;
        const QString data = rtl::FormatDateTime(u"dd/mm/yyyy", lerDataHora(texto));
        const QString ano = marcador.size() == 4 ? data.mid(6, 4) : data.mid(8, marcador.size());
        QString m = campo.mascara.toUpper();
        m = substituir(m, QStringLiteral("DD"), data.mid(0, 2));
        m = substituir(m, QStringLiteral("MM"), data.mid(3, 2));
        texto = substituir(m, marcador, ano).left(tamanho);
      } else if (texto.trimmed().isEmpty()) {
        texto = QString(tamanho, u' ');
      }
    } else if (campo.formato == u"H") {
      if (!campo.mascara.isEmpty() && !texto.trimmed().isEmpty()) {
        const QString hora = rtl::FormatDateTime(u"hh:nn:ss", lerDataHora(texto));
        QString m = campo.mascara.toUpper();
        m = substituir(m, QStringLiteral("HH"), hora.mid(0, 2));
        m = substituir(m, QStringLiteral("MM"), hora.mid(3, 2));
        texto = substituir(m, QStringLiteral("SS"), hora.mid(6, 2)).left(tamanho);
      }
    } else if (campo.formato == u"N") {
      texto = formatarNumeroRemessa(texto, campo);
    }
    if (campo.alinhamento == u"E" || campo.alinhamento == u"D")
      texto = preencher(texto, tamanho, campo.alinhamento, campo.preenchimento);
  }
  if (opcoes.delimitado) {
    texto = texto.trimmed();
    if (!opcoes.separador.isNull()) texto.replace(opcoes.separador, u' ');
    texto += opcoes.separador;
  }
  r.texto = texto;
  return r;
}

TCelula celulaDoValor(const QString& texto, const TLayoutCampo& campo) {
  const TCelula comoTexto{rtl::TFieldType::ftString, rtl::Variant(texto)};
  if (campo.formato == u"D" || campo.formato == u"H") {
    rtl::TDateTime valor;
    if (!rtl::TryStrToDateTime(texto.trimmed(), valor)) return comoTexto;
    return {campo.formato == u"D" ? rtl::TFieldType::ftDate : rtl::TFieldType::ftTime, rtl::Variant(valor)};
  }
  if (campo.formato != u"N") return comoTexto;
  const QString decimal(rtl::FormatSettings().DecimalSeparator);
  QString t = texto.trimmed();
  if (!campo.separadorMilhar.isEmpty()) t.remove(campo.separadorMilhar);
  if (campo.separadorFracao != decimal) {
    if (!campo.separadorFracao.isEmpty()) t.replace(campo.separadorFracao, decimal);
    t = t.trimmed();
  }
  if (!campo.separadorFracao.isEmpty() && !t.isEmpty()) {
    if (!t.contains(decimal) && campo.digitoInteiro + campo.digitoDecimal > 0) {
      const auto montante = rtl::Currency::fromString(t);
      if (!montante) return comoTexto;
      return {rtl::TFieldType::ftFloat, rtl::Variant(montante->toDouble())};
    }
    double valor = 0;
    if (!rtl::TryStrToFloat(t, valor)) return comoTexto;
    return {rtl::TFieldType::ftFloat, rtl::Variant(valor)};
  }
  int64_t inteiro = 0;
  if (!rtl::TryStrToInt64(t, inteiro)) return comoTexto;
  return {rtl::TFieldType::ftInteger, rtl::Variant(inteiro)};
}

}  // namespace kelpo::formula
