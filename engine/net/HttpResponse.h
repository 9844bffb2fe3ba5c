#pragma once
// What a finished request yields. transport says whether an HTTP answer arrived at all; status
// and body are that answer (status 0 when none did). A cancelled request yields no response: its
// promise settles as cancelled.
#include <string>

namespace engine {

enum class HttpTransport { Ok, TimedOut, Refused, Dns, Other };

const char* HttpTransportName(HttpTransport transport);

struct HttpResponse {
  HttpTransport transport = HttpTransport::Other;
  long status = 0;
  std::string body;
  std::string error;  // the transport's error text; empty when an answer arrived

  // An answer arrived, whatever its status.
  bool Completed() const { return transport == HttpTransport::Ok; }
  bool IsSuccessStatus() const { return Completed() && status >= 200 && status < 300; }
};

}  // namespace engine
