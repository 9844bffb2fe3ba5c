#pragma once
// The lighter component base: per-component memo caches for look-ups that a component makes once
// (a component on the same node, one among the children, a scene-wide search) and for values it
// builds on first use. Cached components are held weakly: one destroyed since reads as null.
// Main thread only.
#include <concepts>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "core/NamedCache.h"
#include "core/ObjectRef.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Node.h"

class BaseBehaviour : public engine::Behaviour {
public:
  // Stores obj (a shared_ptr<T>, a T* or a T value) under customName, or the full name of T.
  template <typename T, typename V>
  void SetSingleCreateIfNotExist(V&& obj, std::string_view customName = {}) {
    CreateIfNotExistDictionary.Set<T>(std::forward<V>(obj), customName);
  }
  // The value under the key, or null when absent.
  template <typename T>
  T* GetSingleCreate(std::string_view customName = {}) const {
    return CreateIfNotExistDictionary.Find<T>(customName);
  }

  // Forgets the shared search results (each test's fresh scene).
  static void ResetStaticsForTests() { FindDictionary.clear(); }

protected:
  // First component of type T on this node, looked up once (a null answer is remembered too).
  template <typename T>
  T* SingleGet() {
    auto key = std::type_index(typeid(T));
    auto it = GetDictionary.find(key);
    if (it == GetDictionary.end()) {
      T* found = gameObject() ? gameObject()->GetComponent<T>() : nullptr;
      it = GetDictionary.emplace(key, ZEV::ObjectRef(found)).first;
    }
    return it->second.template Get<T>();
  }

  // First component of type T on this node or its descendants, looked up once; includeInactive of
  // the first call decides.
  template <typename T>
  T* SingleGetChild(bool includeInactive = true) {
    auto key = std::type_index(typeid(T));
    auto it = GetChildDictionary.find(key);
    if (it == GetChildDictionary.end()) {
      T* found = gameObject() ? gameObject()->GetComponentInChildren<T>(includeInactive) : nullptr;
      it = GetChildDictionary.emplace(key, ZEV::ObjectRef(found)).first;
    }
    return it->second.template Get<T>();
  }

  // First T on an active node of the scene, searched once per process and shared by all components.
  template <typename T>
  static T* SingleFind() {
    auto key = std::type_index(typeid(T));
    auto it = FindDictionary.find(key);
    if (it == FindDictionary.end()) {
      engine::App* app = engine::App::Current();
      if (!app) return nullptr;
      T* found = app->GetScene().FindObjectOfType<T>();
      it = FindDictionary.emplace(key, ZEV::ObjectRef(found)).first;
    }
    return it->second.template Get<T>();
  }

  // The value under customName (or the full name of T), made by factory when absent. The factory
  // returns a T, a shared_ptr<T> or a T*.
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

  // Forgets the named value keyed by the full name of T and the shared search result for T; the
  // per-node caches keep their entries.
  template <typename T>
  void SingleClear() {
    CreateIfNotExistDictionary.Remove(ZEV::TypeFullName<T>());
    FindDictionary.erase(std::type_index(typeid(T)));
  }
  void SingleClear(std::string_view customName) { CreateIfNotExistDictionary.Remove(customName); }
  void SingleClearCreateIfNotExist() { CreateIfNotExistDictionary.Clear(); }
  static void SingleClearFind() { FindDictionary.clear(); }

  static inline std::unordered_map<std::type_index, ZEV::ObjectRef> FindDictionary;
  std::unordered_map<std::type_index, ZEV::ObjectRef> GetDictionary;
  std::unordered_map<std::type_index, ZEV::ObjectRef> GetChildDictionary;
  ZEV::NamedCache CreateIfNotExistDictionary;
};
