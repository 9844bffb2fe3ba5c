#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace ZEV {

namespace {

bool ParseInt(std::string_view text, int& out) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool ParseSize(std::string_view text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        cl.errors.push_back(std::string(arg) + " needs a value");
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--frames") {
      if (value(v) && (!ParseInt(v, cl.frames) || cl.frames < 0))
        cl.errors.push_back("--frames takes a whole number");
    } else if (arg == "--screenshot") {
      value(cl.screenshot);
    } else if (arg == "--script") {
      value(cl.script);
    } else if (arg == "--data-dir") {
      value(cl.dataDir);
    } else if (arg == "--server") {
      value(cl.server);
    } else if (arg == "--window") {
      if (value(v) && !ParseSize(v, cl.windowWidth, cl.windowHeight))
        cl.errors.push_back("--window takes WIDTHxHEIGHT");
    } else {
      cl.errors.push_back("unknown option " + std::string(arg));
    }
  }
  return cl;
}

const char* CommandLine::Usage() {
  return "usage: sorrel [--headless] [--frames N] [--screenshot FILE.png] [--script FILE]\n"
         "              [--data-dir DIR] [--server NAME|URL] [--window WxH]\n";
}

}  // namespace ZEV
