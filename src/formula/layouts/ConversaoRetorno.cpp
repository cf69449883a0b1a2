#include "formula/layouts/ConversaoRetorno.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrConvert.h"

namespace kelpo::formula {

namespace {

QString sufixoLinha(int linha) {
  return QStringLiteral(" Linha: %1").arg(linha);
}

}  // namespace

TValorConvertido converterValorRetorno(const TLayoutCampo& campo, const QString& bruto,
                                       const TContextoConversao& ctx) {
  TValorConvertido r;
  r.valor = rtl::Variant(QString());
  int tamanho = campo.tamanho;
  if (ctx.delimitado && tamanho == 0) tamanho = int(bruto.size());
  auto falhar = [&](const QString& mensagem) {
    r.houveCritica = true;
    r.erros << mensagem;
  };
  const QString faltou =
      QStringLiteral("Campo obrigatório não informado (%1)").arg(campo.descricao) + sufixoLinha(ctx.linha);
  if (bruto.isEmpty()) {
    if (campo.obrigatorio) {
      falhar(faltou);
    } else {
      if (ctx.colunaChave) falhar(faltou);
      if (!r.houveCritica && ctx.colunaObrigatoria) falhar(faltou);
    }
  }
  const QString aparado = bruto.trimmed();
  if (!aparado.isEmpty() && !QString(campo.preenchimento).trimmed().isEmpty() && aparado.size() != tamanho)
    falhar(QStringLiteral("O tamanho do campo não foi preenchido de acordo com o layout (%1)")
               .arg(campo.descricao) +
           sufixoLinha(ctx.linha));
  if (r.houveCritica) return r;

  QString valor = aparado;
  if (campo.formato == u"T") {
    if (!valor.isEmpty()) {
      const QString alinhamento = campo.alinhamento == u"D" ? QStringLiteral("D") : QStringLiteral("E");
      if (valor.size() >= tamanho) {
        valor = valor.left(tamanho);
      } else {
        const QString fill(tamanho - valor.size(), campo.preenchimento);
        valor = alinhamento == u"D" ? fill + valor : valor + fill;
      }
    }
    r.valor = rtl::Variant(valor);
  } else if (campo.formato == u"D") {
    QString ano, mes, dia;
    for (qsizetype i = 0; i < campo.mascara.size(); ++i) {
      const QChar m = campo.mascara.at(i);
      const QChar c = i < bruto.size() ? bruto.at(i) : QChar();
      if (c.isNull()) continue;
      if (m == u'A' || m == u'Y')
        ano += c;
      else if (m == u'D')
        dia += c;
      else if (m == u'M')
        mes += c;
    }
    r.valor = rtl::Variant(QString());
    if (!ano.trimmed().isEmpty() && !mes.trimmed().isEmpty() && !dia.trimmed().isEmpty()) {
      if (ano.size() < 4) {
        const int n = ano.trimmed().toInt();
        ano = (n > 28 && n <= 99 ? QStringLiteral("19") : QStringLiteral("20")) + ano;
      }
      bool okA = false, okM = false, okD = false;
      const int a = ano.trimmed().toInt(&okA), m = mes.trimmed().toInt(&okM), d = dia.trimmed().toInt(&okD);
      rtl::TDateTime data;
      if (okA && okM && okD && rtl::TryEncodeDate(a, m, d, data))
        r.valor = rtl::Variant(data);
      else
        falhar(QStringLiteral("Data inválida: campo (%1) valor: %2").arg(campo.descricao, bruto) +
               sufixoLinha(ctx.linha));
    }
  } else if (campo.formato == u"H") {
    QString h, mi, s;
    for (qsizetype i = 0; i < campo.mascara.size(); ++i) {
      const QChar m = campo.mascara.at(i);
      const QChar c = i < bruto.size() ? bruto.at(i) : QChar();
      if (c.isNull()) continue;
      if (m == u'H')
        h += c;
      else if (m == u'M')
        mi += c;
      else if (m == u'S')
        s += c;
    }
    if (s.trimmed().isEmpty()) s = QStringLiteral("00");
    r.valor = rtl::Variant(QString());
    if (!h.trimmed().isEmpty() && !mi.trimmed().isEmpty()) {
      bool okH = false, okM = false, okS = false;
      const int hh = h.trimmed().toInt(&okH), mm = mi.trimmed().toInt(&okM), ss = s.trimmed().toInt(&okS);
      if (okH && okM && okS && hh >= 0 && hh < 24 && mm >= 0 && mm < 60 && ss >= 0 && ss < 60)
        r.valor = rtl::Variant(rtl::EncodeTime(hh, mm, ss, 0));
      else
        falhar(QStringLiteral("Hora inválida: campo (%1) valor: %2").arg(campo.descricao, bruto) +
               sufixoLinha(ctx.linha));
    }
  } else if (campo.formato == u"N") {
    const QString decimalPrograma(rtl::FormatSettings().DecimalSeparator);
    if (!campo.separadorMilhar.isEmpty()) valor.remove(campo.separadorMilhar);
    if (campo.separadorFracao != decimalPrograma) {
      if (!campo.separadorFracao.isEmpty()) valor.replace(campo.separadorFracao, decimalPrograma);
      valor = valor.trimmed();
    }
    const QString invalido =
        QStringLiteral("Valor (%1) definido para o Campo (%2) não é válido.").arg(bruto, campo.descricao) +
        sufixoLinha(ctx.linha);
    if (!campo.separadorFracao.isEmpty() && !valor.isEmpty()) {
      if (!valor.contains(decimalPrograma) && campo.digitoInteiro + campo.digitoDecimal > 0) {
        const auto montante = rtl::Currency::fromString(valor);
        if (!montante) {
          falhar(invalido);
          r.valor = rtl::Variant(0);
          return r;
        }
        int64_t divisor = 1;
        for (int i = 0; i < campo.digitoDecimal; ++i) divisor *= 10;
        r.valor = rtl::Variant(rtl::Currency::fromRaw(montante->raw() / divisor));
      } else {
        r.valor = rtl::Variant(valor);
      }
    } else if (!valor.isEmpty()) {
      int64_t n = 0;
      if (!rtl::TryStrToInt64(valor, n)) {
        falhar(invalido);
        r.valor = rtl::Variant(0);
        return r;
      }
      r.valor = rtl::Variant(n);
    } else {
      r.valor = rtl::Variant(QString());
    }
  } else {
    r.valor = rtl::Variant(valor);
  }
  return r;
}

QStringList cortarLinhaDelimitada(const QString& linha, QChar separador, int quantidade) {
  QStringList valores;
  QString resto = linha;
  bool acabou = false;
  for (int i = 0; i < quantidade; ++i) {
    if (acabou) {
      valores << QString();
      continue;
    }
    const qsizetype pos = separador.isNull() ? -1 : resto.indexOf(separador);
    if (pos < 0) {
      valores << resto;
      acabou = true;
    } else {
      valores << resto.left(pos);
      resto = resto.mid(pos + 1);
    }
  }
  return valores;
}

QString fatiarLinha(const QString& linha, int inicio, int tamanho) {
  return linha.mid(std::max(inicio, 1) - 1, std::max(tamanho, 0));
}

}  // namespace kelpo::formula
