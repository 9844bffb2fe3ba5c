#pragma once
#include "services/ILoginService.h"

namespace ZEV {

// A login that always succeeds as a fixed user.
class LoginMock : public ILoginService {
public:
  void Login(const std::string&, Done callback, bool) override { Call(callback, true); }
  void IsHaveServerName(Done callback) override { Call(callback, false); }
  void SubmitName(const std::string&, Done callback) override { Call(callback, true); }
  std::string GetUserId() override { return "Cheater"; }
  std::string GetUserName() override { return "Cheater"; }
  bool IsLoggedIn() override { return true; }
  bool IsSubmitCountry() override { return true; }
  std::string GetCountry() override { return ""; }
  void SubmitCountry(const std::string&) override {}
  void LogOut() override {}

private:
  // The callers always pass one; a missing one is skipped rather than crashing.
  static void Call(const Done& callback, bool result) {
    if (callback) callback(result);
  }
};

}  // namespace ZEV
