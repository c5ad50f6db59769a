/*
 * Holds the entries in one array and keeps lastEntry_ in step with its size. Append and Remove
 * change the size through ResizeEntries, which hands the empty case to Clear.
 */
#include "model/collection.h"

#include <cassert>
#include <utility>

namespace tessilo {

DesignCollection::DesignCollection() : records_(1) {}

const DesignEntry& DesignCollection::Entry(int i) const {
  assert(i >= 0 && i <= lastEntry_);
  return records_[static_cast<std::size_t>(i)];
}

void DesignCollection::Clear() {
  records_.assign(1, DesignEntry{});
  lastEntry_ = -1;
}

bool DesignCollection::ReplaceAll(std::vector<DesignEntry> entries) {
  if (entries.size() > static_cast<std::size_t>(kMaxEntries)) return false;
  // Moving an empty vector in would leave the array without its one record.
  if (entries.empty()) {
    Clear();
    return true;
  }
  lastEntry_ = static_cast<std::int16_t>(entries.size() - 1);
  records_ = std::move(entries);
  return true;
}

bool DesignCollection::Append(const DesignEntry& entry) {
  if (Full()) return false;
  // From empty this asks for index 0, which the array already has, so the blank record is reused.
  ResizeEntries(lastEntry_ + 1);
  records_[static_cast<std::size_t>(lastEntry_)] = entry;
  return true;
}

int DesignCollection::Remove(int i) {
  assert(i >= 0 && i <= lastEntry_);
  // Removing 1 from A B C D gives A C B D, then A C D B; the last is dropped and 1 returned.
  // Removing 3 returns 2.
  for (int k = i; k < lastEntry_; ++k) SwapEntries(k, k + 1);
  ResizeEntries(lastEntry_ - 1);
  return i <= lastEntry_ ? i : lastEntry_;
}

void DesignCollection::SwapEntries(int a, int b) {
  assert(a >= 0 && a <= lastEntry_ && b >= 0 && b <= lastEntry_);
  std::swap(records_[static_cast<std::size_t>(a)], records_[static_cast<std::size_t>(b)]);
}

void DesignCollection::Rename(int i, const EntryName& name) {
  assert(i >= 0 && i <= lastEntry_);
  records_[static_cast<std::size_t>(i)].Name = name;
}

void DesignCollection::ResizeEntries(int newLast) {
  assert(newLast >= -1 && newLast < kMaxEntries);
  if (newLast < 0) {
    Clear();
    return;
  }
  records_.resize(static_cast<std::size_t>(newLast) + 1);
  lastEntry_ = static_cast<std::int16_t>(newLast);
}

}  // namespace tessilo
