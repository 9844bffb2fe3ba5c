#pragma once
// A per-owner map from a key to a value made on first use (lists and lazily built tables that an
// owner builds only once). The default key is the full name of the value's type; a caller-given
// name replaces it. Values made by the cache are owned by it; a value is read back only as the
// type it was stored as, so a mistyped read gives null instead of a wrong object.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/ObjectRef.h"
#include "core/TypeName.h"

namespace ZEV {

class NamedCache {
public:
  template <typename T>
  static std::string_view KeyFor(std::string_view customName) {
    return customName.empty() ? std::string_view(TypeFullName<T>()) : customName;
  }

  // The value under the key; made by the factory (a T, a shared_ptr<T> or a T*) when absent.
  template <typename T, typename F>
  T* GetOrCreate(std::string_view customName, F&& factory) {
    std::string_view key = KeyFor<T>(customName);
    auto it = m_Map.find(key);
    if (it == m_Map.end()) it = m_Map.emplace(std::string(key), Wrap<T>(factory())).first;
    return it->second.template Get<T>();
  }

  // Stores the value under the key, replacing any value.
  template <typename T, typename V>
  void Set(V&& value, std::string_view customName) {
    std::string_view key = KeyFor<T>(customName);
    auto it = m_Map.find(key);
    if (it == m_Map.end())
      m_Map.emplace(std::string(key), Wrap<T>(std::forward<V>(value)));
    else
      it->second = Wrap<T>(std::forward<V>(value));
  }

  // The value under the key, or null when absent.
  template <typename T>
  T* Find(std::string_view customName) const {
    auto it = m_Map.find(KeyFor<T>(customName));
    return it == m_Map.end() ? nullptr : it->second.template Get<T>();
  }

  void Remove(std::string_view key) {
    auto it = m_Map.find(key);
    if (it != m_Map.end()) m_Map.erase(it);
  }
  void Clear() { m_Map.clear(); }
  size_t Count() const { return m_Map.size(); }

private:
  template <typename T, typename V>
  static ObjectRef Wrap(V&& value) {
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, ObjectRef> || std::is_same_v<D, std::nullptr_t>) {
      return ObjectRef(std::forward<V>(value));
    } else if constexpr (std::is_pointer_v<D>) {
      return ObjectRef(static_cast<T*>(value));
    } else if constexpr (requires { typename D::element_type; }) {
      return ObjectRef(std::shared_ptr<T>(std::forward<V>(value)));
    } else {
      return ObjectRef(std::make_shared<T>(std::forward<V>(value)));
    }
  }

  std::map<std::string, ObjectRef, std::less<>> m_Map;
};

}  // namespace ZEV
