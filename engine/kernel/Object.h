#pragma once
// Base of everything that lives in the scene (nodes and components). Each object has a process-
// unique instance id and a liveness token; Weak<T> holds the token, so a deferred call, a tween or
// a routine that outlives its target finds it gone instead of touching freed memory.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

struct ObjectToken {
  Object* object = nullptr;
};

class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int64_t InstanceId() const { return m_InstanceId; }
  const std::shared_ptr<ObjectToken>& Token() const { return m_Token; }

private:
  int64_t m_InstanceId;
  std::shared_ptr<ObjectToken> m_Token;
};

// A handle that may outlive its target. Get() is null once the target is destroyed.
template <typename T>
class Weak {
public:
  Weak() = default;
  Weak(T* target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) m_Token = static_cast<const Object*>(target)->Token();
    m_Ptr = target;
  }
  T* Get() const { return (m_Token && m_Token->object) ? m_Ptr : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return Get() == nullptr; }
  void Reset() {
    m_Token.reset();
    m_Ptr = nullptr;
  }

private:
  std::shared_ptr<ObjectToken> m_Token;
  T* m_Ptr = nullptr;
};

}  // namespace engine
