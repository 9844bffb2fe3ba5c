#include "services/UserLocationIP.h"

#include "engine/kernel/Dispatcher.h"

namespace ZEV {

void UserLocationIP::RequestInfo(std::function<void(bool)> callback) {
  engine::Dispatcher::Main().Post([callback = std::move(callback)]() {
    if (callback) callback(false);
  });
}

}  // namespace ZEV
