/*
 * Builds requests for the usual cases and treats header names as case-insensitive, as HTTP does.
 * PostForm and Download start from Post and Get and change only what differs, so defaults set
 * there reach them too.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpResponse.h"
#include "engine/net/Url.h"

namespace engine {

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest r;
  r.method = HttpMethod::Get;
  r.url = std::move(url);
  return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  r.body = std::move(body);
  return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
  HttpRequest r = Post(std::move(url), Url::BuildQuery(fields));
  // Going through SetHeader means a caller who later sets "content-type" replaces this value
  // instead of sending the header twice.
  r.SetHeader("Content-Type", "application/x-www-form-urlencoded");
  return r;
}

HttpRequest HttpRequest::Download(std::string url) {
  HttpRequest r = Get(std::move(url));
  r.maxBodyBytes = MAX_PICTURE_BODY;
  return r;
}

// A replaced header keeps its position and its first spelling; only the value changes. Returns the
// request so calls can be chained.
HttpRequest& HttpRequest::SetHeader(const std::string& name, std::string value) {
  for (auto& [n, v] : headers)
    if (SameName(n, name)) {
      v = std::move(value);
      return *this;
    }
  headers.emplace_back(name, std::move(value));
  return *this;
}

// The pointer refers into the header list, so appending another header may invalidate it.
const std::string* HttpRequest::FindHeader(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (SameName(n, name)) return &v;
  return nullptr;
}

const char* HttpTransportName(HttpTransport transport) {
  switch (transport) {
    case HttpTransport::Ok: return "ok";
    case HttpTransport::TimedOut: return "time-out";
    case HttpTransport::Refused: return "refused";
    case HttpTransport::Dns: return "dns";
    case HttpTransport::Other: return "other";
  }
  // Reached only by a value outside the enumerators.
  return "other";
}

}  // namespace engine
