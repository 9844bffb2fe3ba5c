#pragma once
// Facts about the running application, and the few things it can do to the outside world.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Application {
public:
  // The application's name for people ("Game" until the application sets its own); the data
  // folder is named after it in lower case.
  static const std::string& name() { return s_Name; }
  static void SetName(std::string name) { s_Name = std::move(name); }
  static const std::string& version() { return s_Version; }
  static const std::string& identifier() { return s_Identifier; }
  static const std::string& platform() { return s_Platform; }
  // Tests stand in for a phone platform ("Android", "IPhonePlayer").
  static void SetPlatform(std::string platform) { s_Platform = std::move(platform); }
  static bool isEditor() { return false; }
  static std::string persistentDataPath();  // the data folder (engine::Paths)
  static int targetFrameRate() { return s_TargetFrameRate; }
  static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }
  static void SetVersion(std::string v) { s_Version = std::move(v); }
  static void SetIdentifier(std::string id) { s_Identifier = std::move(id); }

  // Asks the running App to quit after the current frame.
  static void Quit();

  // Opens a link in the desktop's handler. Only http, https, market and mailto links pass (a
  // mailto link only as one plain address with percent-encoded subject and body, Url::IsSafeMailTo);
  // the opener is started directly (no shell), so a link can never become a command. Returns
  // false when refused.
  static bool OpenURL(const std::string& url);
  static bool IsSafeUrl(const std::string& url);
  // Tests (and headless runs) replace the opener; null restores the desktop one.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
  // Collects openers that have ended (the App calls it once a frame; never blocks). Returns how
  // many are still running. Main thread only, like OpenURL.
  static size_t ReapOpeners();

private:
  static inline std::string s_Version = "0.1.0";
  static inline std::string s_Name = "Game";
  static inline std::string s_Platform = "Linux";
  static inline std::string s_Identifier = "com.example.game";
  static inline int s_TargetFrameRate = 60;
};

}  // namespace engine
