/*
 * Numbers each object uniquely and clears its token on destruction, which expires every Weak
 * handle.
 */
#include "engine/kernel/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> s_NextId{1};
}

Object::Object() : m_InstanceId(s_NextId++), m_Token(std::make_shared<ObjectToken>()) {
  m_Token->object = this;
}

Object::~Object() { m_Token->object = nullptr; }

}  // namespace engine
