#pragma once
#include <string>

namespace ZEV {

// The result of an advert load or show; callers use the shared instances.
class AdsEventArgs {
public:
  std::string message;
  bool isSuccess = false;
  bool isSkip = true;
  bool isHide = false;

  AdsEventArgs(bool success, std::string msg, bool skip = true, bool hide = false)
      : message(std::move(msg)), isSuccess(success), isSkip(skip), isHide(hide) {}

  static const AdsEventArgs FAIL;
  static const AdsEventArgs FAIL_NO_ID;
  static const AdsEventArgs FAIL_NOT_LOADED;
  static const AdsEventArgs DONE;
  static const AdsEventArgs DONE_SKIP;
  static const AdsEventArgs DONE_NO_SKIP;
  static const AdsEventArgs HIDE;
};

}  // namespace ZEV
