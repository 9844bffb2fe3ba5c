/*
 * Splits absolute URLs into scheme, host, port and target, and checks hosts, mail addresses and
 * mail links by the same strict character rules. Parse brings everything to one form (lower-case
 * scheme and host, explicit port, target starting with a slash), so Origin and SameOrigin can work
 * on plain strings. Escape and BuildQuery produce query text, which MailTo uses and IsSafeMailTo
 * checks again on the way back. Nothing here keeps state, and bad input gives an empty optional or
 * false.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

bool IsLabelChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// One part of a host name between dots: 1 to 63 letters, digits or hyphens, with no hyphen at
// either end.
bool IsHostNameLabel(std::string_view label) {
  if (label.empty() || label.size() > 63) return false;
  if (label.front() == '-' || label.back() == '-') return false;
  return std::all_of(label.begin(), label.end(), IsLabelChar);
}

// Every label must pass, so "a..b" and a trailing dot fail on the empty label. Parse strips one
// trailing dot before it asks.
bool IsHostName(std::string_view text) {
  if (text.empty() || text.size() > 253) return false;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view label = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
    if (!IsHostNameLabel(label)) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

// Checks the length and the characters and wants at least one colon; it does not parse the groups.
// Expects the text without its brackets.
bool IsIpv6Body(std::string_view text) {
  if (text.size() < 2 || text.size() > 45) return false;
  bool hasColon = false;
  for (char c : text) {
    if (c == ':') {
      hasColon = true;
      continue;
    }
    // Hex digits, and dots for an embedded IPv4 tail.
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '.') return false;
  }
  return hasColon;
}

// The whole text has to be digits: "80x" stops early and is refused, as are "0" and "65536". Five
// characters at most also means the value cannot overflow.
std::optional<int> ParsePort(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < 1 || value > 65535)
    return std::nullopt;
  return value;
}

// 0 stands for a scheme with no known default; Parse still accepts such a URL.
int DefaultPort(const std::string& scheme) {
  if (scheme == "http") return 80;
  if (scheme == "https") return 443;
  return 0;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  size_t sep = text.find("://");
  if (sep == std::string_view::npos || sep == 0) return std::nullopt;
  std::string_view scheme = text.substr(0, sep);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front())) ||
      !std::all_of(scheme.begin(), scheme.end(), IsSchemeChar))
    return std::nullopt;

  std::string_view rest = text.substr(sep + 3);
  // The authority ends at the first of these, so a colon or bracket further on in the path or
  // query is not taken for part of the host.
  size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);

  Url url;
  url.scheme = Lower(scheme);

  std::string_view hostPart = authority;
  std::string_view portPart;
  // Tells "host:" from "host": an empty port after a colon is refused, while a missing one takes
  // the scheme's default.
  bool hasPort = false;
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = authority.substr(1, close - 1);
    if (!IsIpv6Body(inner)) return std::nullopt;
    // Stored without brackets; Origin puts them back.
    url.host = Lower(inner);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portPart = after.substr(1);
      hasPort = true;
    }
  } else {
    // In "a:b:80" the split leaves "a:b" as the host, which fails the host check, so an IPv6
    // address is accepted only in brackets.
    size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
      hostPart = authority.substr(0, colon);
      portPart = authority.substr(colon + 1);
      hasPort = true;
    }
    // A trailing dot names the same host; drop it so comparisons agree.
    if (!hostPart.empty() && hostPart.back() == '.') hostPart.remove_suffix(1);
    if (!IsHostName(hostPart) && !IsIpv4Literal(hostPart)) return std::nullopt;
    url.host = Lower(hostPart);
  }

  if (hasPort) {
    auto port = ParsePort(portPart);
    if (!port) return std::nullopt;
    url.port = *port;
  } else {
    url.port = DefaultPort(url.scheme);
  }

  size_t fragment = tail.find('#');
  // The fragment is cut before the character check, since it is not part of the target.
  if (fragment != std::string_view::npos) tail = tail.substr(0, fragment);
  for (char c : tail)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
  url.target = tail.empty() ? "/" : std::string(tail);
  if (url.target.front() == '?') url.target.insert(url.target.begin(), '/');
  return url;
}

std::string Url::Origin() const {
  bool v6 = host.find(':') != std::string::npos;
  return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

bool Url::SameOrigin(std::string_view a, std::string_view b) {
  auto ua = Parse(a);
  auto ub = Parse(b);
  return ua && ub && ua->scheme == ub->scheme && ua->host == ub->host && ua->port == ub->port;
}

// Works byte by byte, so a UTF-8 character becomes several escapes. A space is 0x20 and turns into
// "%20", not '+': "a b&c" gives "a%20b%26c".
std::string Url::Escape(std::string_view text) {
  static const char* HEX = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(HEX[c >> 4]);
      out.push_back(HEX[c & 0x0f]);
    }
  }
  return out;
}

// Keeps the given order and repeated keys; an empty list gives an empty string.
std::string Url::BuildQuery(const std::vector<std::pair<std::string, std::string>>& params) {
  std::string out;
  for (const auto& [key, value] : params) {
    if (!out.empty()) out.push_back('&');
    out += Escape(key);
    out.push_back('=');
    out += Escape(value);
  }
  return out;
}

// Takes an IPv6 host with or without brackets. All of 127.x.x.x counts, but the text must be an
// IPv4 literal first, so "127.example.com" does not.
bool Url::IsLoopbackHost(std::string_view host) {
  std::string h = Lower(host);
  if (!h.empty() && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
  if (h == "localhost" || h == "::1") return true;
  return IsIpv4Literal(h) && h.rfind("127.", 0) == 0;
}

bool Url::IsIpv4Literal(std::string_view text) {
  int parts = 0;
  size_t start = 0;
  // The <= lets a trailing dot produce one more, empty part, so "1.2.3." is refused instead of
  // ending the loop early.
  while (start <= text.size()) {
    size_t dot = text.find('.', start);
    std::string_view part = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) {
          return std::isdigit(static_cast<unsigned char>(c));
        }))
      return false;
    // Read as decimal even with leading zeros, so "010" is 10. Three digits at most keep the value
    // within an int.
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    if (value > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts == 4;
}

bool Url::IsValidHost(std::string_view text) {
  // IPv6 is accepted only in brackets here.
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
    return IsIpv6Body(text.substr(1, text.size() - 2));
  if (IsIpv4Literal(text)) return true;
  // Digits-and-dots that are not a valid IPv4 literal (e.g. "999.1.1.1") are not host names.
  bool allNumeric = std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
  });
  return !allNumeric && IsHostName(text);
}

// Exactly one '@', 1 to 64 plain characters before it and a host name after it. The narrow
// character set also lets MailTo insert the address without escaping it.
bool Url::IsMailAddress(std::string_view text) {
  const size_t at = text.find('@');
  if (at == std::string_view::npos || at == 0 || at > 64 || text.find('@', at + 1) != std::string_view::npos) return false;
  const std::string_view local = text.substr(0, at);
  const bool localOk = std::all_of(local.begin(), local.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '+' || c == '-';
  });
  return localOk && local.front() != '.' && local.back() != '.' && IsHostName(text.substr(at + 1));
}

std::optional<std::string> Url::MailTo(std::string_view address, std::string_view subject, std::string_view body) {
  if (!IsMailAddress(address)) return std::nullopt;
  return "mailto:" + std::string(address) + "?" +
         BuildQuery({{"subject", std::string(subject)}, {"body", std::string(body)}});
}

// Accepts the links MailTo builds: one address, then optional subject and body fields whose values
// are fully escaped. The scheme may be in any case, but the keys must be lower-case.
bool Url::IsSafeMailTo(std::string_view link) {
  constexpr std::string_view SCHEME = "mailto:";
  if (link.size() < SCHEME.size() || Lower(link.substr(0, SCHEME.size())) != SCHEME) return false;
  link.remove_prefix(SCHEME.size());
  const size_t query = link.find('?');
  if (!IsMailAddress(link.substr(0, query))) return false;
  if (query == std::string_view::npos) return true;
  std::string_view rest = link.substr(query + 1);
  while (true) {
    const size_t amp = rest.find('&');
    const std::string_view field = rest.substr(0, amp);
    const size_t eq = field.find('=');
    // Also refuses an empty field, so a link ending in '?' or '&' fails.
    if (eq == std::string_view::npos) return false;
    const std::string_view key = field.substr(0, eq);
    if (key != "subject" && key != "body") return false;  // no cc, bcc, to or headers
    const std::string_view value = field.substr(eq + 1);
    for (size_t i = 0; i < value.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(value[i]);
      if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') continue;
      // An escape needs both hex digits inside the value: "%41" passes, while "%4" at the end is
      // refused. A raw '+' or space is refused too.
      if (c == '%' && i + 2 < value.size() && std::isxdigit(static_cast<unsigned char>(value[i + 1])) &&
          std::isxdigit(static_cast<unsigned char>(value[i + 2]))) {
        i += 2;
        continue;
      }
      return false;
    }
    if (amp == std::string_view::npos) return true;
    rest.remove_prefix(amp + 1);
  }
}

// Without a slash the whole text comes back, and after a trailing slash an empty string. A query
// is not cut off.
std::string Url::LastSegment(std::string_view text) {
  size_t slash = text.rfind('/');
  return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

}  // namespace engine
