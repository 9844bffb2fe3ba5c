/*
 * Turns changes of a component's flags and its node's activity into hook calls. The steps set
 * their flag before calling game code, so a hook that re-enters finds the step already taken.
 * Awake has to come before OnEnable, and the first OnEnable queues Start with the scene.
 */
#include "engine/kernel/Component.h"

#include "engine/kernel/Hooks.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/SceneChanges.h"

namespace engine {

bool Component::IsActiveAndEnabled() const {
  return m_Enabled && !m_Destroyed && m_Node && m_Node->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  if (!m_Node || !m_Node->GetScene() || !m_Node->GetScene()->IsActivated()) return;
  if (enabled)
    RunEnable();
  else
    RunDisable();
}

void Component::Destroy() {
  if (m_Destroyed) return;
  // OnDisable runs right away, while IsDestroyed is still false; OnDestroy waits for RunDestroy.
  RunDisable();
  m_Destroyed = true;
  if (m_Node && m_Node->GetScene()) m_Node->GetScene()->MarkDestroyPending();
}

void Component::RunAwake() {
  if (m_Awoken || m_Destroyed) return;
  m_Awoken = true;
  SafeHook("Awake", [this] { Awake(); });
}

void Component::RunEnable() {
  if (!m_Awoken || m_IsEnabledNow || !m_Enabled || m_Destroyed) return;
  if (!m_Node || !m_Node->ActiveInHierarchy()) return;
  m_IsEnabledNow = true;
  SceneChanges::Bump();
  SafeHook("OnEnable", [this] { OnEnable(); });
  // Queued once per component, so enabling it again does not repeat Start.
  if (!m_StartQueued && m_Node->GetScene()) {
    m_StartQueued = true;
    m_Node->GetScene()->QueueStart(this);
  }
}

void Component::RunDisable() {
  if (!m_IsEnabledNow) return;
  m_IsEnabledNow = false;
  SceneChanges::Bump();
  SafeHook("OnDisable", [this] {
    // The engine's part goes first, so an exception from OnDisable cannot skip it.
    OnEngineDisable();
    OnDisable();
  });
}

void Component::RunDestroy() {
  RunDisable();
  m_Destroyed = true;
  // A component that never had Awake gets no OnDestroy either.
  if (m_Awoken) SafeHook("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine

namespace engine {

void Component::RunStartForScene() {
  if (m_Started) return;
  m_Started = true;
  SafeHook("Start", [this] { Start(); });
}

}  // namespace engine
