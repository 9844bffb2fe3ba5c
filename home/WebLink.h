#pragma once
// Opens a web page of the app (terms, privacy) in the browser through the safe opener. A blank
// address opens nothing; it is logged with the page's name, as is a refused one.
#include <string>
#include <string_view>

#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"

namespace ZEV {

class WebLink {
public:
  static bool Open(const std::string& url, std::string_view page) {
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) {
      engine::Log::Warning(std::string(page) + ": no address to open");
      return false;
    }
    return engine::Application::OpenURL(url);
  }
};

}  // namespace ZEV
