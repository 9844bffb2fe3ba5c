/*
 * An abstract login interface: logging in and checking or submitting a name answer with a bool
 * through a callback, while identity and state are plain return values.
 */
#pragma once
#include <functional>
#include <string>

namespace ZEV {

// The login service (created, never used by the game).
class ILoginService {
public:
  using Done = std::function<void(bool)>;
  virtual ~ILoginService() = default;
  virtual void Login(const std::string& inputName, Done callback, bool isOldNick) = 0;
  virtual void IsHaveServerName(Done callback) = 0;
  virtual void SubmitName(const std::string& name, Done callback) = 0;
  virtual std::string GetUserId() = 0;
  virtual std::string GetUserName() = 0;
  virtual bool IsLoggedIn() = 0;
  virtual bool IsSubmitCountry() = 0;
  virtual std::string GetCountry() = 0;
  // Returns nothing and takes no callback, unlike SubmitName.
  virtual void SubmitCountry(const std::string& countryCode) = 0;
  virtual void LogOut() = 0;
};

}  // namespace ZEV
