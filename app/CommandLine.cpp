/*
 * Turns the program's arguments into a CommandLine value in one left-to-right pass. Parse fills in
 * the field of each option it recognises and adds a line to errors for each problem it detects, so
 * it carries on past a bad option and one run can report several. The number and size parsers
 * write their results only on success. RunGame starts the game only if errors is empty.
 */
#include "app/CommandLine.h"

#include "app/TestScene.h"

#include <charconv>
#include <filesystem>
#include <string_view>

namespace ZEV {

namespace {

// The whole text must be one decimal int. from_chars stops at the first character it cannot use,
// so "12x" leaves ptr at the x and fails. Empty text, a leading space or plus sign, and a number
// too big for int fail too. out keeps its old value on failure.
bool ParseInt(std::string_view text, int& out) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool InWindowRange(int side) { return side >= CommandLine::MIN_WINDOW_SIDE && side <= CommandLine::MAX_WINDOW_SIDE; }

// For "540x960" the first x is at index 3, which gives 540 and 960. Only that x splits, so
// "540x960x2" fails on "960x2". Both sides are checked before either is stored, so a bad size
// leaves w and h as they were.
bool ParseSize(std::string_view text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  int width = 0, height = 0;
  if (!ParseInt(text.substr(0, x), width) || !ParseInt(text.substr(x + 1), height)) return false;
  if (!InWindowRange(width) || !InWindowRange(height)) return false;
  w = width;
  h = height;
  return true;
}

bool EndsWithPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // The name needs something before the suffix: "a.PNG" passes, while ".png" and "shots/.png" do
  // not.
  return tail == ".png" && path.size() > 4 && path[path.size() - 5] != '/';
}

// "" when the picture can be written there as far as the command line can tell.
std::string ScreenshotError(const std::string& path) {
  if (!EndsWithPng(path)) return "--screenshot takes a file name ending in .png";
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) return {};
  std::error_code ec;
  // The ec overload turns a failed lookup into a plain false instead of an exception. The folder
  // is not created here.
  if (!std::filesystem::is_directory(folder, ec)) return "--screenshot: no folder " + folder.string();
  return {};
}

std::optional<engine::LogType> ParseLogLevel(std::string_view text) {
  if (text == "error") return engine::LogType::Error;
  if (text == "warning") return engine::LogType::Warning;
  if (text == "info") return engine::LogType::Log;
  return std::nullopt;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument, whatever it looks like, and moves i on so that the loop does not
    // read it as an option. When there is none it reports that itself, so callers add their own
    // error only after it returned true.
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
      if (value(cl.screenshot))
        if (std::string error = ScreenshotError(cl.screenshot); !error.empty()) cl.errors.push_back(error);
    } else if (arg == "--script") {
      value(cl.script);
    } else if (arg == "--data-dir") {
      value(cl.dataDir);
    } else if (arg == "--server") {
      value(cl.server);
    } else if (arg == "--from-notification") {
      if (value(v) && (!ParseInt(v, cl.fromNotification) || cl.fromNotification < 0))
        cl.errors.push_back("--from-notification takes a notification id (a whole number)");
    } else if (arg == "--import-sheet") {
      value(cl.importSheet);
    } else if (arg == "--into") {
      value(cl.importInto);
    } else if (arg == "--asset-dir") {
      value(cl.importAssetDir);
#ifdef SORREL_DEV_TOOLS
    } else if (arg == "--test-scene") {
      if (value(cl.testScene) && !TestScene::IsName(cl.testScene))
        cl.errors.push_back("--test-scene takes messages or completions");
#endif
    } else if (arg == "--window") {
      if (value(v) && !ParseSize(v, cl.windowWidth, cl.windowHeight))
        cl.errors.push_back("--window takes WIDTHxHEIGHT, each side " + std::to_string(MIN_WINDOW_SIDE) + " to " +
                            std::to_string(MAX_WINDOW_SIDE));
    } else if (arg == "--log-level") {
      if (value(v)) {
        cl.logLevel = ParseLogLevel(v);
        if (!cl.logLevel) cl.errors.push_back("--log-level takes error, warning or info");
      }
    } else {
      cl.errors.push_back("unknown option " + std::string(arg));
    }
  }
  // Checked after the loop so that these options may come in any order.
  if (!cl.importSheet.empty() && cl.importInto.empty()) cl.errors.push_back("--import-sheet needs --into TARGET");
  if (cl.importSheet.empty() && (!cl.importInto.empty() || !cl.importAssetDir.empty()))
    cl.errors.push_back("--into and --asset-dir go with --import-sheet");
  return cl;
}

const char* CommandLine::Usage() {
  return "usage: sorrel [--headless] [--frames N] [--screenshot FILE.png] [--script FILE]\n"
         "              [--data-dir DIR] [--server NAME|URL] [--window WxH]\n"
         "              [--log-level error|warning|info] [--from-notification ID]\n"
         "              [--help]\n"
         "       sorrel --import-sheet FILE.csv --into names|analytic_events|spam/N [--asset-dir DIR]\n"
#ifdef SORREL_DEV_TOOLS
         "       sorrel --test-scene messages|completions [--headless] [--frames N] [--script FILE] ...\n"
#endif
         ;
}

engine::LogType CommandLine::ConsoleLevel(bool logPreferenceOn) const {
  // The optional tells a given level from none, so --log-level error also quiets a headless run.
  if (logLevel) return *logLevel;
  if (headless || logPreferenceOn) return engine::LogType::Log;
  return engine::LogType::Error;
}

}  // namespace ZEV
