#pragma once
// The memory layer of the picture caches: decoded textures by cache key (a URL's last segment),
// bounded by the bytes of their pixels (width x height x 4). A lookup makes an entry the most
// recently used; an insert evicts the least recently used entries until the total fits. The
// cache only holds references: an evicted texture that is shown somewhere lives on there, and
// a picture larger than the whole budget is served by its caller but never kept. Main thread only.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine::media {
class Texture;
}

namespace ZEV {

class TextureCache {
public:
  static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{128} << 20;

  explicit TextureCache(size_t budgetBytes = DEFAULT_BUDGET_BYTES) : m_Budget(budgetBytes) {}

  // The texture under key, now the most recently used; null when none.
  std::shared_ptr<engine::media::Texture> Get(const std::string& key);
  bool Contains(const std::string& key) const { return m_Index.count(key) != 0; }
  // Stores (or replaces) the entry, then evicts down to the budget. A null texture or one over
  // the whole budget is not kept (an earlier entry under the key is dropped). True when kept.
  bool Put(const std::string& key, std::shared_ptr<engine::media::Texture> texture);
  void Remove(const std::string& key);
  void Clear();

  // A smaller budget evicts at once.
  void SetBudget(size_t bytes);
  size_t Budget() const { return m_Budget; }
  size_t Bytes() const { return m_Bytes; }
  size_t Count() const { return m_Index.size(); }

  static size_t CostOf(const engine::media::Texture& texture);

private:
  struct Entry {
    std::string key;
    std::shared_ptr<engine::media::Texture> texture;
    size_t cost = 0;
  };
  using Order = std::list<Entry>;  // most recently used first

  void EvictToBudget();

  Order m_Order;
  std::unordered_map<std::string, Order::iterator> m_Index;
  size_t m_Budget;
  size_t m_Bytes = 0;
};

}  // namespace ZEV
