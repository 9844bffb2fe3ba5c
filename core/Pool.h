#pragma once
// The registry of groups, screens, popups and plain data singletons, keyed by the exact type given
// at registration (never by a base type). Main thread only.
//
// Ownership: plain data the pool creates, or is given as a shared_ptr, is shared by the pool, so
// every read returns the same object and a replaced record stays alive for whoever still holds it
// (GetShared). Engine objects (components, configuration assets) belong to their nodes or loaders
// and are held weakly; the pool never constructs one.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/ObjectRef.h"
#include "engine/kernel/Log.h"

namespace ZEV {

class Pool {
public:
  // Engine object types are never made by the pool; plain data types with a default constructor are.
  template <typename T>
  static constexpr bool IS_ENGINE_TYPE = std::is_base_of_v<engine::Object, T>;
  template <typename T>
  static constexpr bool IS_CREATABLE =
      !IS_ENGINE_TYPE<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

  // Stores an engine object under T, replacing any earlier entry; null logs and stores nothing.
  template <typename T>
    requires IS_ENGINE_TYPE<T>
  static void Set(T* t) {
    if (!t) {
      LogNullSet();
      return;
    }
    m_Dict[std::type_index(typeid(T))] = ObjectRef(t);
  }

  // Stores plain data under T (shared ownership), replacing any earlier entry; null logs and
  // stores nothing.
  template <typename T>
  static void Set(std::shared_ptr<T> t) {
    if (!t) {
      LogNullSet();
      return;
    }
    m_Dict[std::type_index(typeid(T))] = ObjectRef(std::move(t));
  }

  // Stores obj under an explicit type (screens and popups register under their concrete type).
  // A null obj logs the typed forms' error and is stored all the same: the stored null then reads
  // as null and keeps a plain data type from being made under it.
  static void Set(std::type_index type, ObjectRef obj) {
    if (obj.IsNull()) LogNullSet();
    m_Dict[type] = std::move(obj);
  }

  // The entry under T when it is a T (a stored null or another type gives null). With no entry a
  // plain data type is created, stored and returned; an engine object type gives null.
  template <typename T>
  static T* Get() {
    auto it = m_Dict.find(std::type_index(typeid(T)));
    if (it != m_Dict.end()) return it->second.template Get<T>();
    if constexpr (IS_CREATABLE<T>) {
      auto made = std::make_shared<T>();
      T* raw = made.get();
      m_Dict.emplace(std::type_index(typeid(T)), ObjectRef(std::move(made)));
      return raw;
    } else {
      return nullptr;
    }
  }

  // As Get, with shared ownership for a caller that keeps the plain data object (null for engine
  // objects).
  template <typename T>
  static std::shared_ptr<T> GetShared() {
    if (!Get<T>()) return nullptr;
    return m_Dict.find(std::type_index(typeid(T)))->second.template GetShared<T>();
  }

  // The factory's result under T (null unless it is a T) when one is stored; otherwise a new T
  // from the default constructor, which is not stored. Plain data types only.
  template <typename T>
    requires(!IS_ENGINE_TYPE<T>)
  static std::shared_ptr<T> GetCreate() {
    auto it = m_DictCreate.find(std::type_index(typeid(T)));
    if (it != m_DictCreate.end()) return it->second ? it->second().template GetShared<T>() : nullptr;
    if constexpr (IS_CREATABLE<T>) {
      return std::make_shared<T>();
    } else {
      return nullptr;
    }
  }

  // Stores the factory under T, replacing any earlier one.
  template <typename T>
    requires(!IS_ENGINE_TYPE<T>)
  static void SetCreate(std::function<std::shared_ptr<T>()> factory) {
    std::function<ObjectRef()> erased;
    if (factory) erased = [f = std::move(factory)]() { return ObjectRef(f()); };
    m_DictCreate[std::type_index(typeid(T))] = std::move(erased);
  }

  static void ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
  }
  static void ClearAllSingle() { m_Dict.clear(); }
  static void ClearAllCreate() { m_DictCreate.clear(); }

private:
  static void LogNullSet() { engine::Log::Error("Cannot set null object to Pool"); }

  static inline std::unordered_map<std::type_index, ObjectRef> m_Dict;
  static inline std::unordered_map<std::type_index, std::function<ObjectRef()>> m_DictCreate;
};

}  // namespace ZEV
