#pragma once
// Components keyed by object id, recycled through a pool. The id array and list are rebuilt only
// after a change. The map owns its components; Get borrows one.
#include <map>
#include <memory>
#include <vector>

#include "core/ComponentPool.h"
#include "core/IComponentMap.h"
#include "engine/kernel/Log.h"

namespace ZEV {

template <typename TComponent>
class ComponentMap : public IComponentMap {
public:
  // A component from the pool, added under objID.
  TComponent* AddNew(int objID) {
    auto component = m_Pool.Get();
    Add(objID, std::move(component));
    return Get(objID);  // the new one, or the one already under objID
  }

  // Adds under objID. An id already present is logged and keeps its component.
  void Add(int objID, std::unique_ptr<TComponent> component) {
    if (m_Map.count(objID)) {
      engine::Log::Error("ComponentMap.Add: id already present");
      m_Pool.Return(std::move(component));
      return;
    }
    m_Map.emplace(objID, std::move(component));
    MarkChanged();
  }

  // The component of objID; null when absent.
  TComponent* Get(int objID) const {
    auto it = m_Map.find(objID);
    return it == m_Map.end() ? nullptr : it->second.get();
  }

  bool IsContain(int objID) const override { return m_Map.count(objID) != 0; }

  void Remove(int objID) override {
    auto it = m_Map.find(objID);
    if (it == m_Map.end()) return;
    m_Pool.Return(std::move(it->second));
    m_Map.erase(it);
    MarkChanged();
  }

  void RemoveAll() override {
    for (int id : GetListObjID()) m_Pool.Return(std::move(m_Map[id]));
    m_Map.clear();
    MarkChanged();
  }

  // The ids, in map order; a fresh array after a change, else the cached one.
  const std::vector<int>& GetArrayObjID() override {
    if (m_IsArrayChanged) {
      std::vector<int> ids;
      ids.reserve(m_Map.size());
      for (const auto& [id, component] : m_Map) ids.push_back(id);
      m_ArrayObjID = std::move(ids);
      m_IsArrayChanged = false;
    }
    return m_ArrayObjID;
  }

  // The cached id list, refilled in place after a change.
  const std::vector<int>& GetListObjID() {
    if (m_IsListChanged) {
      m_ListObjID.clear();
      for (const auto& [id, component] : m_Map) m_ListObjID.push_back(id);
      m_IsListChanged = false;
    }
    return m_ListObjID;
  }

private:
  void MarkChanged() {
    m_IsArrayChanged = true;
    m_IsListChanged = true;
  }

  std::map<int, std::unique_ptr<TComponent>> m_Map;
  std::vector<int> m_ArrayObjID;
  std::vector<int> m_ListObjID;
  bool m_IsArrayChanged = true;
  bool m_IsListChanged = true;
  ComponentPool<TComponent> m_Pool;
};

}  // namespace ZEV
