#pragma once
// Small URL helpers for the HTTP client and its callers: parsing the parts that decide where a
// request goes (scheme, host, port), comparing origins exactly, and building query strings.
// Parsing is deliberately strict: a URL whose authority we cannot read with certainty (user
// info, stray characters) does not parse, so no caller mistakes one host for another.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Url {
public:
  std::string scheme;  // lower-case, e.g. "https"
  std::string host;    // lower-case; IPv6 literals without their brackets
  int port = 0;        // the explicit port, else the scheme's default (80, 443), else 0
  std::string target;  // path and query, "/" when the URL has none; the fragment is dropped

  // Null when the text is not an absolute URL with a readable authority.
  static std::optional<Url> Parse(std::string_view text);

  // "scheme://host:port" with the port always written.
  std::string Origin() const;
  // True when both parse and agree on scheme, host and port exactly.
  static bool SameOrigin(std::string_view a, std::string_view b);

  // Percent-encodes everything but the unreserved characters (letters, digits, "-._~").
  static std::string Escape(std::string_view text);
  // "k1=v1&k2=v2", keys and values escaped, in the given order.
  static std::string BuildQuery(const std::vector<std::pair<std::string, std::string>>& params);

  // localhost, 127.0.0.0/8 and ::1.
  static bool IsLoopbackHost(std::string_view host);
  // A host name (letters, digits, hyphens in dot-separated labels), an IPv4 literal, or a
  // bracketed IPv6 literal; nothing else (no port, path, spaces or user info).
  static bool IsValidHost(std::string_view text);
  static bool IsIpv4Literal(std::string_view text);

  // One plain e-mail address: a local part of letters, digits and "._+-", one "@", and a host
  // name. Nothing that could add a recipient or a header to a mail link (no spaces, "?", "&",
  // ",", "%", quotes or a second "@").
  static bool IsMailAddress(std::string_view text);
  // "mailto:" + address + "?subject=...&body=..." with both percent-encoded; nullopt when the
  // address is not IsMailAddress.
  static std::optional<std::string> MailTo(std::string_view address, std::string_view subject, std::string_view body);
  // A mailto link of that shape: one IsMailAddress, then only "subject" and "body" fields whose
  // values hold unreserved characters and %XX escapes alone.
  static bool IsSafeMailTo(std::string_view link);

  // The text after the last "/" of the URL (the whole text when there is none).
  static std::string LastSegment(std::string_view text);
};

}  // namespace engine
