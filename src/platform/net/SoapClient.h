// SOAP 1.1 and 1.2 calls over the HTTP(S) client: wraps the body in an
// envelope, sends it with the action the version asks for, and reads the
// answer's body or fault. A fault is an answer, not an exception.
#pragma once

#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QString>

namespace kelpo::net {

enum class SoapVersion { Soap11, Soap12 };

struct SoapRequest {
  QString url;
  QString action;
  SoapVersion version = SoapVersion::Soap11;
  QByteArray body;    // elements placed inside the envelope's Body
  QByteArray header;  // elements placed inside its Header; none when empty
  QString caFile;
  QByteArray clientPfx;
  QString clientPfxPassword;
  int connectTimeoutMs = 10'000;
  int totalTimeoutMs = 60'000;
};

struct SoapResponse {
  int status = 0;
  QByteArray envelope;  // the answer as received
  QByteArray
      body;  // the text inside the Body element, as received (namespaces declared above it are not repeated)
  bool isFault = false;
  QString faultCode;
  QString faultString;
};

// The answer was not a SOAP envelope.
class ESoapError : public rtl::Exception {
 public:
  using Exception::Exception;
};

QByteArray SoapEnvelope(const SoapRequest& request);

// EHttpError when no answer came; ESoapError when the answer is no envelope.
SoapResponse SoapCall(const SoapRequest& request);

}  // namespace kelpo::net
