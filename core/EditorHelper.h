#pragma once
// Two operations of the editor tooling. Saving a changed configuration asset has nothing to do in
// the game. The spreadsheet middleman's address and access token are settings of that tooling,
// never constants of the game: the environment variables SORREL_SHEETS_MIDDLEMAN (scheme and
// host) and SORREL_SHEETS_MIDDLEMAN_TOKEN, unless a tool sets them with SetMiddleman.
#include <string>

#include "engine/net/HttpRequest.h"

namespace ZEV {

class BaseConfig;

class EditorHelper {
public:
  static constexpr const char* MIDDLEMAN_PATH = "/google-sheets-middleman";

  static void SetDirtyAndSave(BaseConfig*) {}
  // The unsent POST to the middleman asking for the sheet at url as a JSON array; the caller sends
  // it. Its body is {"token", "sheetUrl", "format": "jsonarray"}, in that order.
  static engine::HttpRequest GetWebRequestCsvFromAuthUrl(const std::string& url);
  static void SetMiddleman(std::string baseUrl, std::string token);

private:
  struct Middleman;
  static Middleman& Settings();
};

}  // namespace ZEV
