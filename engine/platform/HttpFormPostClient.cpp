/*
 * Starts a form POST once a client and an http or https URL are found. True means the request was
 * handed to the client, not that the transfer succeeded.
 */
#include "engine/platform/HttpFormPostClient.h"

#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

namespace engine {

bool HttpFormPostClient::PostForm(const std::string& url, const FormFields& fields) {
  HttpClient* client = m_Client ? m_Client : HttpClient::Current();
  if (!client) {
    Log::Warning("form post: no HTTP client");
    return false;
  }
  auto parsed = Url::Parse(url);
  if (!parsed || (parsed->scheme != "http" && parsed->scheme != "https")) {
    Log::Warning("form post: not an http address");
    return false;
  }
  // Only the origin is captured for the warning, which keeps the address's path and query out of
  // the log.
  const std::string origin = parsed->Origin();
  client->Send(HttpRequest::PostForm(url, fields)).Done([origin](const Outcome<HttpResponse>& outcome) {
    if (outcome.HasValue() && !outcome.value->Completed())
      Log::Warning("form post to " + origin + " failed: " + HttpTransportName(outcome.value->transport));
  });
  return true;
}

}  // namespace engine
