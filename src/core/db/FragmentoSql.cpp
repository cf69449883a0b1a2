#include "core/db/FragmentoSql.h"

#include "core/base/uExceptions.h"

#include <atomic>

namespace kelpo::core {

namespace {

QString nomeNovaLista() {
  static std::atomic<quint64> contador{0};
  return QStringLiteral("lista_valores_%1").arg(++contador);
}

bool mesmoValor(const db::Params& a, int i, const db::Params& b, int j) {
  if (a.isArrayAt(i) != b.isArrayAt(j)) return false;
  return a.isArrayAt(i) ? a.arrayAt(i) == b.arrayAt(j) : a.valueAt(i) == b.valueAt(j);
}

}  // namespace

TFragmentoSql condicaoEmLista(const QString& campo, TInClause inClause, const QStringList& valores) {
  const QString nome = nomeNovaLista();
  TFragmentoSql out;
  out.texto = campo + (inClause == icIn ? QStringLiteral(" = any(:") : QStringLiteral(" <> all(:")) + nome +
              QLatin1Char(')');
  std::vector<rtl::Variant> lista;
  lista.reserve(size_t(valores.size()));
  for (const QString& v : valores) lista.emplace_back(v);
  out.valores.setArray(nome, std::move(lista));
  return out;
}

void juntarValores(db::Params& destino, const db::Params& origem) {
  for (int i = 0; i < origem.size(); ++i) {
    const QString& nome = origem.nameAt(i);
    if (nome.isEmpty())
      throw EArgumentoInvalido(QStringLiteral("Os valores de uma condição são dados por nome."));
    const int j = destino.indexOf(nome);
    if (j >= 0) {
      if (!mesmoValor(origem, i, destino, j))
        throw EArgumentoInvalido(
            QStringLiteral("O parâmetro :%1 recebeu dois valores diferentes.").arg(nome));
      continue;
    }
    if (origem.isArrayAt(i))
      destino.setArray(nome, origem.arrayAt(i));
    else
      destino.set(nome, origem.valueAt(i));
  }
}

}  // namespace kelpo::core
