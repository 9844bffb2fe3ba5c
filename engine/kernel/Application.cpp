#include "engine/kernel/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <vector>

#include "engine/io/Paths.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/net/Url.h"

extern char** environ;

namespace engine {

namespace {

// Openers still running. They are reaped without waiting, once a frame, so no thread is left
// behind and a slow opener never holds up the game; one still running at exit passes to init.
std::vector<pid_t>& RunningOpeners() {
  static std::vector<pid_t> s_Pids;
  return s_Pids;
}

bool DesktopOpen(const std::string& url) {
  // Started directly with an argument vector: no shell ever sees the link.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    Log::Warning("OpenURL: no desktop opener available");
    return false;
  }
  RunningOpeners().push_back(pid);
  return true;
}

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> s_Opener = DesktopOpen;
  return s_Opener;
}

}  // namespace

std::string Application::persistentDataPath() { return Paths::DataDir().string(); }

void Application::Quit() {
  if (App* app = App::Current()) app->Quit();
}

bool Application::IsSafeUrl(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
  if (scheme == "mailto") return Url::IsSafeMailTo(url);
  bool known = scheme == "http" || scheme == "https" || scheme == "market";
  if (!known) return false;
  if (scheme != "market" && url.compare(colon, 3, "://") != 0) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
  return url.size() > colon + 1;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsSafeUrl(url)) {
    Log::Warning("OpenURL refused a link that is not a plain http, https, market or mailto link");
    return false;
  }
  return Opener()(url);
}

size_t Application::ReapOpeners() {
  auto& pids = RunningOpeners();
  std::erase_if(pids, [](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || r < 0;  // ended, or not ours to wait for any more
  });
  return pids.size();
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  Opener() = opener ? std::move(opener) : DesktopOpen;
}

}  // namespace engine
