#include "core/util/FuncoesControles.h"

#include "platform/net/HttpClient.h"

namespace kelpo::core {

int lengthMask(const QString& mascara) {
  int n = 0;
  for (QChar c : mascara)
    if (c >= u'0' && c <= u'9') ++n;
  if (mascara.contains(QLatin1String("0;_"))) --n;
  return n;
}

bool urlExists(const QString& url) {
  try {
    net::HttpRequest r;
    r.url = url;
    r.headers = {{"User-Agent", "InetURL:/1.0"}, {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
    r.maxResponseBytes = 1 << 20;
    const net::HttpResponse resposta = net::HttpSend(r);
    return resposta.status == 200 || resposta.status == 302;
  } catch (const std::exception&) {
    return false;
  }
}

QString completarComZeros(const QString& texto, int tamanho) {
  bool ok = false;
  const qlonglong n = texto.trimmed().toLongLong(&ok);
  if (!ok || n <= 0) return texto;
  return QStringLiteral("%1").arg(n, tamanho, 10, QLatin1Char('0'));
}

}  // namespace kelpo::core
