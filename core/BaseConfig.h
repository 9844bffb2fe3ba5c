#pragma once
// The base of the configuration assets (values a designer set; loaded from assets/config). An
// asset is an engine object: it belongs to whoever loaded it, and registries hold it weakly.
// The named cache serves tables an asset builds lazily from its own values.
#include <concepts>
#include <string_view>

#include "core/EditorHelper.h"
#include "core/NamedCache.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class BaseConfig : public engine::Object {
public:
  // Saves a changed asset in the editor tooling; the application has nothing to save.
  void SetDirtyAndSave() { EditorHelper::SetDirtyAndSave(this); }

  template <typename T, typename F>
    requires std::invocable<F&>
  T* SingleCreateIfNotExist(F&& factory, std::string_view customName = {}) {
    return CreateIfNotExistDictionary.GetOrCreate<T>(customName, factory);
  }
  template <typename T, typename F>
    requires std::invocable<F&>
  T* SingleCreateIfNotExist(std::string_view customName, F&& factory) {
    return CreateIfNotExistDictionary.GetOrCreate<T>(customName, factory);
  }
  template <typename T>
  void SingleClear() {
    CreateIfNotExistDictionary.Remove(TypeFullName<T>());
  }
  void SingleClear(std::string_view customName) { CreateIfNotExistDictionary.Remove(customName); }

protected:
  template <typename T, typename V>
  void SetSingleCreateIfNotExist(V&& obj, std::string_view customName = {}) {
    CreateIfNotExistDictionary.Set<T>(std::forward<V>(obj), customName);
  }

  NamedCache CreateIfNotExistDictionary;
};

}  // namespace ZEV
