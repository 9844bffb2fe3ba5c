#pragma once
// One HTTP request as the client sends it. Headers go out in the order given. Every request has
// a total and a connect time-out (a value of 0 or below takes the default), so every request
// settles; answers larger than maxBodyBytes fail instead of growing without bound.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  static constexpr size_t MAX_JSON_BODY = size_t{8} << 20;
  static constexpr size_t MAX_PICTURE_BODY = size_t{16} << 20;
  static constexpr double DEFAULT_TIMEOUT = 30;
  static constexpr double DEFAULT_CONNECT_TIMEOUT = 10;

  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;                                   // POST only, sent as raw bytes
  double timeoutSeconds = DEFAULT_TIMEOUT;            // whole request, in frame (unscaled) time
  double connectTimeoutSeconds = DEFAULT_CONNECT_TIMEOUT;
  size_t maxBodyBytes = MAX_JSON_BODY;

  static HttpRequest Get(std::string url);
  // POST of a raw body; set "Content-Type" through headers.
  static HttpRequest Post(std::string url, std::string body);
  // POST of url-encoded fields, in order.
  static HttpRequest PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields);
  // GET buffered whole into memory, with the larger cap for pictures.
  static HttpRequest Download(std::string url);

  // Replaces a header of the same name (case-insensitive) in place, else appends it.
  HttpRequest& SetHeader(const std::string& name, std::string value);
  // The value of a header, or null.
  const std::string* FindHeader(const std::string& name) const;
  HttpRequest& SetTimeout(double seconds) {
    timeoutSeconds = seconds;
    return *this;
  }
};

}  // namespace engine
