/*
 * Builds the spreadsheet request from an address and a token held in one function-local static,
 * filled from the environment on first use and replaced by SetMiddleman. Either way the token is
 * registered with the log as a secret before it is stored.
 */
#include "core/EditorHelper.h"

#include <cstdlib>

#include "engine/io/Json.h"
#include "engine/kernel/Log.h"

namespace ZEV {

struct EditorHelper::Middleman {
  std::string baseUrl;
  std::string token;
};

namespace {
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return value ? value : "";
}
}  // namespace

EditorHelper::Middleman& EditorHelper::Settings() {
  static Middleman s_Settings = [] {
    Middleman m{Env("SORREL_SHEETS_MIDDLEMAN"), Env("SORREL_SHEETS_MIDDLEMAN_TOKEN")};
    engine::Log::AddSecret(m.token);
    return m;
  }();
  return s_Settings;
}

void EditorHelper::SetMiddleman(std::string baseUrl, std::string token) {
  engine::Log::AddSecret(token);
  Settings() = Middleman{std::move(baseUrl), std::move(token)};
}

engine::HttpRequest EditorHelper::GetWebRequestCsvFromAuthUrl(const std::string& url) {
  const Middleman& m = Settings();
  engine::JsonNode body = engine::JsonNode::object();
  body["token"] = m.token;
  body["sheetUrl"] = url;
  body["format"] = "jsonarray";
  engine::HttpRequest request = engine::HttpRequest::Post(m.baseUrl + MIDDLEMAN_PATH, engine::Json::Dump(body));
  request.SetHeader("Content-Type", "application/json");
  return request;
}

}  // namespace ZEV
