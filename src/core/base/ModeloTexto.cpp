#include "core/base/ModeloTexto.h"

#include "core/base/uExceptions.h"

#include <QRegularExpression>
#include <QSet>

namespace kelpo::core {

namespace {

const TValoresModelo::value_type* valorDe(const TValoresModelo& valores, QStringView nome) {
  for (const auto& v : valores)
    if (v.first == nome) return &v;
  return nullptr;
}

// The blanks between the start of the line and `pos`, when nothing else is there.
QString recuo(QStringView texto, qsizetype pos) {
  qsizetype inicio = pos;
  while (inicio > 0 && (texto[inicio - 1] == u' ' || texto[inicio - 1] == u'\t')) --inicio;
  if (inicio > 0 && texto[inicio - 1] != u'\n') return {};
  return texto.mid(inicio, pos - inicio).toString();
}

}  // namespace

QString preencherModelo(QStringView modelo, const TValoresModelo& valores) {
  static const QRegularExpression kMarca(QStringLiteral("\\{\\{([A-Za-z_][A-Za-z0-9_]*)\\}\\}"));
  QString out;
  out.reserve(modelo.size());
  QSet<QString> usados;
  qsizetype desde = 0;
  for (auto it = kMarca.globalMatch(modelo); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QStringView nome = m.capturedView(1);
    const auto* v = valorDe(valores, nome);
    if (!v) throw EArgumentoInvalido(QStringLiteral("O modelo usa {{%1}}, que não recebeu valor.").arg(nome));
    usados.insert(v->first);
    out += modelo.mid(desde, m.capturedStart() - desde);
    const QString margem = recuo(modelo, m.capturedStart());
    out += margem.isEmpty() ? v->second : QString(v->second).replace(u'\n', u'\n' + margem);
    desde = m.capturedEnd();
  }
  out += modelo.mid(desde);
  for (const auto& v : valores)
    if (!usados.contains(v.first))
      throw EArgumentoInvalido(QStringLiteral("O valor {{%1}} não é usado pelo modelo.").arg(v.first));
  return out;
}

}  // namespace kelpo::core
