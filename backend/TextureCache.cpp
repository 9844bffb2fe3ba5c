/*
 * Keeps a recency list and an index of iterators into it in step, with m_Bytes as the sum of the
 * listed costs. Code that adds or drops an entry must change all three together.
 */
#include "backend/TextureCache.h"

#include "engine/media/Texture.h"

namespace ZEV {

// A 1024 x 512 texture costs 1024 * 512 * 4 = 2097152 bytes.
size_t TextureCache::CostOf(const engine::media::Texture& texture) {
  return static_cast<size_t>(texture.Width()) * static_cast<size_t>(texture.Height()) * 4;
}

std::shared_ptr<engine::media::Texture> TextureCache::Get(const std::string& key) {
  auto it = m_Index.find(key);
  if (it == m_Index.end()) return nullptr;
  // Splicing relinks the node without copying it, so the iterator held in m_Index stays valid.
  m_Order.splice(m_Order.begin(), m_Order, it->second);
  return it->second->texture;
}

bool TextureCache::Put(const std::string& key, std::shared_ptr<engine::media::Texture> texture) {
  Remove(key);
  if (!texture) return false;
  const size_t cost = CostOf(*texture);
  if (cost > m_Budget) return false;
  m_Order.push_front(Entry{key, std::move(texture), cost});
  m_Index[key] = m_Order.begin();
  m_Bytes += cost;
  EvictToBudget();
  return true;
}

void TextureCache::Remove(const std::string& key) {
  auto it = m_Index.find(key);
  if (it == m_Index.end()) return;
  m_Bytes -= it->second->cost;
  m_Order.erase(it->second);
  m_Index.erase(it);
}

void TextureCache::Clear() {
  m_Order.clear();
  m_Index.clear();
  m_Bytes = 0;
}

void TextureCache::SetBudget(size_t bytes) {
  m_Budget = bytes;
  EvictToBudget();
}

void TextureCache::EvictToBudget() {
  while (m_Bytes > m_Budget && !m_Order.empty()) {
    const Entry& last = m_Order.back();
    m_Bytes -= last.cost;
    // Erase the key before pop_back, because last refers into the node that pop_back destroys.
    m_Index.erase(last.key);
    m_Order.pop_back();
  }
}

}  // namespace ZEV
