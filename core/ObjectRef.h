#pragma once
// A reference to "an object" as the registries, the memo caches and the event parameters hold one.
//
// Engine objects (nodes, components, configuration assets: anything derived from engine::Object)
// are held weakly through their liveness token and read back with a checked cast, so a reference
// that outlives its target reads as null instead of dangling; their owner stays the scene (or the
// asset's loader). Plain data is held by shared ownership when given as a shared_ptr, or borrowed
// when given as a raw pointer, and is read back only as the exact type it was stored as.
//
// Copying a reference never allocates (a reference count at most) and the empty one is free, so an
// event parameter can be passed around on every frame.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/kernel/Object.h"

namespace ZEV {

class ObjectRef {
public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}  // NOLINT: implicit, like a pointer

  // A raw pointer: an engine object is held weakly, plain data is borrowed (the caller keeps it
  // alive for as long as the reference is read).
  template <typename T>
  ObjectRef(T* ptr) {  // NOLINT: implicit, like a pointer
    if (!ptr) return;
    using U = std::remove_cv_t<T>;
    U* p = const_cast<U*>(ptr);
    if (engine::Object* obj = AsEngineObject(p)) {
      HoldEngineObject(obj);
      return;
    }
    m_Ptr = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(p));
    m_Type = &typeid(U);
  }

  // Shared ownership of plain data. An engine object given this way is still held weakly: it
  // belongs to its owner, not to whoever holds a reference.
  template <typename T>
  ObjectRef(std::shared_ptr<T> ptr) {  // NOLINT: implicit, like a pointer
    if (!ptr) return;
    using U = std::remove_cv_t<T>;
    U* p = const_cast<U*>(ptr.get());
    if (engine::Object* obj = AsEngineObject(p)) {
      HoldEngineObject(obj);
      return;
    }
    m_Ptr = std::const_pointer_cast<U>(std::move(ptr));
    m_Type = &typeid(U);
  }

  // A value copied into a new shared object (a flag, a number, a text).
  template <typename T>
  static ObjectRef Box(T value) {
    return ObjectRef(std::make_shared<std::decay_t<T>>(std::move(value)));
  }

  // The target as a T, or null: nothing stored, the engine object is gone, or it is not a T
  // (engine objects: a checked cast; plain data: only the exact stored type).
  template <typename T>
  T* Get() const {
    using U = std::remove_cv_t<T>;
    if (!m_Ptr) return nullptr;
    if (m_Token) {
      if (!m_Token->object) return nullptr;
      auto* obj = static_cast<engine::Object*>(m_Ptr.get());
      if constexpr (std::is_same_v<U, engine::Object>) {
        return obj;
      } else if constexpr (std::is_polymorphic_v<U>) {
        return dynamic_cast<U*>(obj);
      } else {
        return nullptr;
      }
    }
    if (*m_Type != typeid(U)) return nullptr;
    return static_cast<U*>(m_Ptr.get());
  }

  // Shared ownership of plain data stored as T (null for engine objects and borrowed data).
  template <typename T>
  std::shared_ptr<T> GetShared() const {
    if (m_Token || !m_Ptr || *m_Type != typeid(std::remove_cv_t<T>)) return nullptr;
    return std::static_pointer_cast<T>(m_Ptr);
  }

  bool IsNull() const { return !m_Ptr || (m_Token && !m_Token->object); }
  explicit operator bool() const { return !IsNull(); }
  bool IsEngineObject() const { return m_Token != nullptr; }
  // The address of the target (null when gone): two references to one object compare equal.
  const void* Address() const { return IsNull() ? nullptr : m_Ptr.get(); }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Address() == b.Address(); }

private:
  template <typename U>
  static engine::Object* AsEngineObject(U* p) {
    if constexpr (std::is_base_of_v<engine::Object, U>) {
      return static_cast<engine::Object*>(p);
    } else if constexpr (std::is_polymorphic_v<U>) {
      return dynamic_cast<engine::Object*>(p);
    } else {
      return nullptr;
    }
  }

  void HoldEngineObject(engine::Object* obj) {
    const std::shared_ptr<engine::ObjectToken>& token = obj->Token();
    // Shares the token's ownership (it outlives the object) and points at the object itself.
    m_Ptr = std::shared_ptr<void>(token, static_cast<void*>(obj));
    m_Token = token.get();
  }

  std::shared_ptr<void> m_Ptr;
  const std::type_info* m_Type = nullptr;        // plain data: the type it was stored as
  const engine::ObjectToken* m_Token = nullptr;  // engine objects: kept alive by m_Ptr
};

}  // namespace ZEV
