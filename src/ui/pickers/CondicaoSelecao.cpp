#include "ui/pickers/CondicaoSelecao.h"

#include "platform/rtl/Exception.h"

namespace kelpo::ui {

QStringList separarSelecionados(const QString& texto) {
  return texto.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void aplicarValorSelecao(QStringList& selecionados, const QString& texto, bool codigoHabilitado) {
  if (codigoHabilitado) selecionados.clear();
  if (!texto.trimmed().isEmpty() && texto != QLatin1String("0")) selecionados = QStringList{texto};
}

QString referenciaColuna(const QString& alias, const QString& campo, const QString& campoCodigo) {
  const QString coluna = campo.trimmed().isEmpty() ? campoCodigo : campo;
  return alias.trimmed().isEmpty() ? coluna : alias + QLatin1Char('.') + coluna;
}

QString literalChave(const QString& chave, TTipoRetorno tipo) {
  if (tipo == trchar)
    return QLatin1Char('\'') + QString(chave).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
  bool ok = false;
  const QString t = chave.trimmed();
  if (tipo == trinteiro)
    t.toLongLong(&ok);
  else
    t.toDouble(&ok);
  if (!ok) throw rtl::Exception(QStringLiteral("Código inválido para o filtro: %1").arg(chave));
  return t;
}

QString condicaoSelecao(const QString& coluna, const QStringList& chaves, TTipoRetorno tipo) {
  if (chaves.isEmpty()) return {};
  if (chaves.size() == 1) {
    if (chaves.front().trimmed() == QLatin1String("0")) return {};
    return QStringLiteral(" ( ") + coluna + QStringLiteral(" = ") + literalChave(chaves.front(), tipo) +
           QStringLiteral(" ) ");
  }
  QStringList partes;
  for (const QString& c : chaves) partes << literalChave(c, tipo);
  return QStringLiteral(" ( ") + coluna + QStringLiteral(" in ( ") + partes.join(QStringLiteral(" , ")) +
         QStringLiteral(" ) ) ");
}

QString codigoLido(const QString& valor) {
  qsizetype fim = valor.size();
  while (fim > 0 && valor.at(fim - 1) == QLatin1Char(' ')) --fim;
  return valor.left(fim);
}

bool deveCompletarZeros(core::TTipo tipo, bool temMascara, bool preencherComZeros) {
  return tipo == core::tcChar || (tipo == core::tcVarchar && !temMascara && preencherComZeros);
}

QString completarZeros(const QString& texto, int tamanho) {
  bool ok = false;
  texto.toLongLong(&ok);
  if (!ok) return texto;
  return texto.rightJustified(tamanho, QLatin1Char('0'));
}

}  // namespace kelpo::ui
