#pragma once
// The analytics SDK as the game sees it: a dependency check that must pass before anything is
// logged, the app id, events with typed parameters, user properties and the app-instance id.
// Answers (the check, the instance id) arrive on the main thread a frame later, through the
// dispatcher, never inside the call that asked, as the phone SDK's continuations did.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableUpdating, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

// One typed parameter: integers are 64-bit, floating point is double, text is text.
struct AnalyticsSdkParam {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class IAnalyticsSdk {
public:
  // The SDK's standard parameter names for an event's value and its currency.
  static constexpr const char* PARAMETER_VALUE = "value";
  static constexpr const char* PARAMETER_CURRENCY = "currency";

  virtual ~IAnalyticsSdk() = default;
  // Checks (and on a phone, repairs) what the SDK needs; done runs a frame later.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual std::string AppId() const = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsSdkParam>& params) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // done gets the id, or an empty id and the error text; it runs a frame later.
  virtual void RequestAppInstanceId(std::function<void(const std::string& id, const std::string& error)> done) = 0;
};

}  // namespace engine
