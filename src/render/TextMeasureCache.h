#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace render {

// Kept for the text widths of the paused word's size search, measured by
// BM_DrawScreen/paused (bench/DrawBench.cpp).
//
// Values by text key, at most a given number, the one used longest ago
// dropped first. A paint that measures more texts than the cache holds
// then loses only its own oldest entries, not everything kept.
template <typename Value>
class TextMeasureCache {
 public:
  explicit TextMeasureCache(size_t capacity) : capacity(capacity) {}

  std::optional<Value> Find(const std::string& key) {
    const auto found = index.find(key);
    if (found == index.end()) return std::nullopt;
    entries.splice(entries.begin(), entries, found->second);
    return found->second->second;
  }

  void Put(std::string key, Value value) {
    if (const auto found = index.find(key); found != index.end()) {
      found->second->second = std::move(value);
      entries.splice(entries.begin(), entries, found->second);
      return;
    }
    if (capacity == 0) return;
    if (entries.size() >= capacity) {
      index.erase(entries.back().first);
      entries.pop_back();
    }
    entries.emplace_front(std::move(key), std::move(value));
    index.emplace(entries.front().first, entries.begin());
  }

  size_t Size() const { return entries.size(); }

 private:
  using Entry = std::pair<std::string, Value>;
  size_t capacity;
  std::list<Entry> entries;  // the most recently used first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index;
};

}  // namespace render
