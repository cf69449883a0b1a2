#include "platform/net/SoapClient.h"

#include <QXmlStreamReader>

namespace kelpo::net {

namespace {

constexpr char kSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char kSoap12[] = "http://www.w3.org/2003/05/soap-envelope";

bool isEnvelopeNs(QStringView ns) {
  return ns == QLatin1String(kSoap11) || ns == QLatin1String(kSoap12);
}

// The bytes between the Body start tag and its end tag, found by the
// element's qualified name (the reader counts characters, not bytes).
QByteArray innerBody(const QByteArray& xml, const QByteArray& qualifiedName) {
  qsizetype start = xml.indexOf('<' + qualifiedName);
  while (start >= 0) {
    const qsizetype at = start + qualifiedName.size() + 1;
    const char next = at < xml.size() ? xml.at(at) : '\0';
    if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\r' || next == '\n') break;
    start = xml.indexOf('<' + qualifiedName, start + 1);
  }
  if (start < 0) return {};
  const qsizetype open = xml.indexOf('>', start);
  if (open < 0 || xml.at(open - 1) == '/') return {};
  const qsizetype close = xml.lastIndexOf("</" + qualifiedName);
  return close > open ? xml.mid(open + 1, close - open - 1) : QByteArray();
}

void readFault(QXmlStreamReader& x, SoapResponse& out) {
  // SOAP 1.1: faultcode / faultstring; SOAP 1.2: Code/Value / Reason/Text.
  QString parent;  // the Fault's child being read
  int depth = 0;   // below the Fault element
  while (!x.atEnd()) {
    x.readNext();
    if (x.isEndElement()) {
      if (depth-- == 0) return;  // the Fault's own end
      if (depth == 0) parent.clear();
      continue;
    }
    if (!x.isStartElement()) continue;
    const QStringView name = x.name();
    const bool code =
        name == QLatin1String("faultcode") || (name == QLatin1String("Value") && parent == "Code");
    const bool text =
        name == QLatin1String("faultstring") || (name == QLatin1String("Text") && parent == "Reason");
    if (code || text) {
      (code ? out.faultCode : out.faultString) =
          x.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      continue;  // the reader stands on the element's end, already consumed
    }
    if (depth++ == 0) parent = name.toString();
  }
}

}  // namespace

QByteArray SoapEnvelope(const SoapRequest& r) {
  const QByteArray ns = r.version == SoapVersion::Soap11 ? kSoap11 : kSoap12;
  QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + ns + "\">";
  if (!r.header.isEmpty()) out += "<soap:Header>" + r.header + "</soap:Header>";
  out += "<soap:Body>" + r.body + "</soap:Body></soap:Envelope>";
  return out;
}

SoapResponse SoapCall(const SoapRequest& r) {
  const QByteArray action = r.action.toUtf8();
  if (action.contains('"') || action.contains('\r') || action.contains('\n'))
    throw EHttpError(QStringLiteral("Invalid SOAP action \"%1\"").arg(r.action), EHttpError::Kind::Other);

  HttpRequest http;
  http.method = "POST";
  http.url = r.url;
  http.body = SoapEnvelope(r);
  if (r.version == SoapVersion::Soap11) {
    http.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", '"' + action + '"'}};
  } else {
    QByteArray type = "application/soap+xml; charset=utf-8";
    if (!action.isEmpty()) type += "; action=\"" + action + '"';
    http.headers = {{"Content-Type", type}};
  }
  http.caFile = r.caFile;
  http.clientPfx = r.clientPfx;
  http.clientPfxPassword = r.clientPfxPassword;
  http.connectTimeoutMs = r.connectTimeoutMs;
  http.totalTimeoutMs = r.totalTimeoutMs;
  const HttpResponse answer = HttpSend(http);

  SoapResponse out;
  out.status = answer.status;
  out.envelope = answer.body;
  QXmlStreamReader x(answer.body);
  bool inEnvelope = false, seenBody = false;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && !inEnvelope) {
      if (x.name() != QLatin1String("Envelope") || !isEnvelopeNs(x.namespaceUri())) break;
      inEnvelope = true;
    } else if (x.isStartElement() && x.name() == QLatin1String("Body") && isEnvelopeNs(x.namespaceUri())) {
      seenBody = true;
      out.body = innerBody(answer.body, x.qualifiedName().toUtf8());
      // The first child of the Body tells a fault from an answer.
      while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
          if (x.name() == QLatin1String("Fault") && isEnvelopeNs(x.namespaceUri())) {
            out.isFault = true;
            readFault(x, out);
          } else {
            x.skipCurrentElement();
          }
        } else if (x.isEndElement()) {
          break;
        }
      }
      break;
    }
  }
  if (!inEnvelope || !seenBody || x.hasError())
    throw ESoapError(QStringLiteral("The answer of \"%1\" (HTTP %2) is not a SOAP envelope: %3")
                         .arg(r.url)
                         .arg(answer.status)
                         .arg(QString::fromUtf8(answer.body.left(200))));
  return out;
}

}  // namespace kelpo::net
