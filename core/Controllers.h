#pragma once
// The registry of controller singletons, keyed by the exact type given at registration (never by
// a base type). Controllers are scene components: the registry holds them weakly, the scene owns
// them, and a destroyed controller reads as null. Main thread only.
#include <typeindex>
#include <unordered_map>

#include "core/ObjectRef.h"
#include "engine/kernel/Log.h"

class Controllers {
public:
  // Stores controller under T, replacing any earlier entry; null is logged and stored all the same.
  template <typename T>
  static void Add(T* controller) {
    if (!controller) engine::Log::Error("add null controller");
    m_Dict[std::type_index(typeid(T))] = ZEV::ObjectRef(controller);
  }

  // The entry under T when there is one and it is a T; otherwise null.
  template <typename T>
  static T* Get() {
    auto it = m_Dict.find(std::type_index(typeid(T)));
    return it == m_Dict.end() ? nullptr : it->second.template Get<T>();
  }

  // Empties the registry (tests start from a clean process state).
  static void ClearAll() { m_Dict.clear(); }

private:
  static inline std::unordered_map<std::type_index, ZEV::ObjectRef> m_Dict;
};
