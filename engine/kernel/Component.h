#pragma once
// A piece of behaviour or data on a node. The engine calls the hooks below on the main thread in
// the frame order of App::Step; an exception escaping a hook is caught, logged as Exception, and
// the frame goes on.
#include <string>

#include "engine/kernel/Object.h"

namespace engine {

class Node;

class Component : public Object {
public:
  Component() = default;
  ~Component() override = default;

  Node* GetNode() const { return m_Node; }
  Node* gameObject() const { return m_Node; }  // the phone engine's spelling, for game code

  // Enabled flag of the component itself (the node's flag is separate).
  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on a node active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Marks only this component for destruction at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return m_Destroyed; }

  // Engine hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  // Scene-internal steps (public so the scene walks need no friendship web; game code never calls).
  void RunAwakeForScene() {
    RunAwake();
    RunEnable();
  }
  void RunStartForScene();
  void RunDestroyForScene() { RunDestroy(); }
  bool IsStartedAndEnabled() const { return m_Started && IsActiveAndEnabled(); }

private:
  friend class Node;
  friend class Scene;

  // Internal lifecycle steps, each run once at the right moment by Node/Scene.
  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunDestroy();
  virtual void OnEngineDisable() {}  // Behaviour stops its routines here

  Node* m_Node = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_IsEnabledNow = false;  // OnEnable delivered and OnDisable not yet
  bool m_StartQueued = false;
  bool m_Started = false;
  bool m_Destroyed = false;
  bool m_HasFrameHooks = true;  // counted in its nodes' per-frame hook counts
};

}  // namespace engine
