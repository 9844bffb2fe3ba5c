#pragma once
// Calls into game code at the engine boundary: anything thrown is logged as Exception and the
// frame goes on, as the phone engine behaved.
#include <exception>
#include <string>

#include "engine/kernel/Log.h"

namespace engine {

template <typename F>
void SafeHook(const char* hook, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(std::string(hook) + ": " + e.what());
  } catch (...) {
    Log::Exception(std::string(hook) + ": unknown exception");
  }
}

}  // namespace engine
