#pragma once
// Reusable copies of template nodes. A template is set up once with the function that builds one
// copy of it under a given parent; the pool can make copies in advance. Spawn hands out an idle
// copy (or makes one when none is idle), active, under the parent asked for; Despawn deactivates
// it, kills its tweens and keeps it, inactive, under the pool's own node, so the copy survives
// whatever it was shown under. The pool never destroys what it holds; copies go with the scene.
//
// One pool per scene, on an inactive root node "NodePool", made on first use. Templates are
// keyed by their node; a destroyed template drops its idle copies from the pool (they stay under
// the pool's node until the scene ends). Main thread only.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"

namespace engine {

class Node;
class Scene;

class NodePool : public Component {
public:
  using Maker = std::function<Node*(Node* parent)>;

  // The scene's pool.
  static NodePool& Of(Scene& scene);

  // Records how copies of templ are made (a later set-up replaces the maker and keeps the copies).
  void SetUp(Node* templ, Maker make);
  bool IsSetUp(const Node* templ) const;
  // Makes copies until `count` of templ are idle. Nothing for a template not set up.
  void Preload(Node* templ, int count);
  // An idle copy of templ, or a new one, made active under parent. Null (logged) for a template
  // that was not set up or a maker that made nothing.
  Node* Spawn(Node* templ, Node* parent);
  // Returns a spawned copy: inactive, its tweens killed, under the pool's node. A node the pool
  // did not make is logged and destroyed; a copy already idle is left as it is.
  void Despawn(Node* copy);

  // How many copies of templ were made in all, and how many are idle now.
  int CountMade(const Node* templ) const;
  int CountIdle(const Node* templ) const;
  // The template a copy was made from; null for any other node.
  Node* TemplateOf(const Node* copy) const;

private:
  struct Entry {
    Weak<Node> templ;
    Maker make;
    std::vector<Weak<Node>> idle;
    int made = 0;
  };
  struct Copy {
    Weak<Node> node;
    int64_t templId = 0;
    bool idle = false;
  };

  Entry* Find(const Node* templ);
  const Entry* Find(const Node* templ) const;
  Node* Make(Entry& entry, Node* parent);
  static void KillTweens(Node& node);

  std::unordered_map<int64_t, Entry> m_Entries;  // by the template's instance id
  std::unordered_map<int64_t, Copy> m_Copies;    // by the copy's instance id
};

}  // namespace engine
