/*
 * Keeps the list of designs, its change count and the followed position consistent through every
 * edit. An edit that finds nothing to alter returns early; otherwise it gets writable records from
 * Own, adjusts them and ends with Changed, which counts the edit and tells the listener. Resize
 * does not report, so operations built on it count as one change. Records shared with a snapshot
 * are never written, since Own copies them first.
 */
#include "core/model/collection.h"

#include <atomic>
#include <cassert>
#include <utility>

namespace tessilo {

DesignCollection::DesignCollection() : records_(std::make_shared<std::vector<DesignEntry>>(1)) {}

const DesignEntry& DesignCollection::Entry(int i) const {
  assert(i >= 0 && i <= lastEntry_);
  return (*records_)[static_cast<std::size_t>(i)];
}

std::vector<DesignEntry>& DesignCollection::Own() {
  // Only the thread that changes the collection adds owners through it, while readers may drop
  // theirs at any time. A count that is out of date therefore costs at most a needless copy.
  if (records_.use_count() > 1) {
    records_ = std::make_shared<std::vector<DesignEntry>>(*records_);
  } else {
    // Pairs with the release of the last other owner: its reads are done before ours write.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  return *records_;
}

void DesignCollection::Changed() {
  ++changes_;
  if (listener_) listener_();
}

void DesignCollection::Clear() {
  followed_ = -1;
  if (Empty()) return;
  Resize(-1);
  Changed();
}

bool DesignCollection::ReplaceAll(std::vector<DesignEntry> entries) {
  if (entries.size() > static_cast<std::size_t>(kMaxEntries)) return false;
  if (entries.empty()) {
    Clear();
    return true;
  }
  followed_ = -1;
  // Taken before the move below empties the vector. A full collection of 32,768 entries ends at
  // index 32,767, which still fits 16 bits.
  lastEntry_ = static_cast<std::int16_t>(entries.size() - 1);
  records_ = std::make_shared<std::vector<DesignEntry>>(std::move(entries));
  Changed();
  return true;
}

bool DesignCollection::Append(const DesignEntry& entry) {
  if (Full()) return false;
  Resize(lastEntry_ + 1);
  Own()[static_cast<std::size_t>(lastEntry_)] = entry;
  Changed();
  return true;
}

int DesignCollection::Remove(int i) {
  assert(i >= 0 && i <= lastEntry_);
  std::vector<DesignEntry>& records = Own();
  for (int k = i; k < lastEntry_; ++k) {
    std::swap(records[static_cast<std::size_t>(k)], records[static_cast<std::size_t>(k) + 1]);
  }
  // This must come before Resize, which forgets a followed position beyond the new end. With
  // entries 0..3, entry 3 followed and entry 1 removed, it becomes 2 here and survives.
  if (followed_ == i) {
    followed_ = -1;
  } else if (followed_ > i) {
    --followed_;
  }
  Resize(lastEntry_ - 1);
  Changed();
  // The last index has already dropped by one: removing entry 3 of 0..3 returns 2, and removing
  // the sole entry returns -1.
  return i <= lastEntry_ ? i : lastEntry_;
}

void DesignCollection::SwapEntries(int a, int b) {
  assert(a >= 0 && a <= lastEntry_ && b >= 0 && b <= lastEntry_);
  if (Entry(a) == Entry(b)) return;
  std::vector<DesignEntry>& records = Own();
  std::swap(records[static_cast<std::size_t>(a)], records[static_cast<std::size_t>(b)]);
  // The second test must be an else, or a position just moved to b would move straight back.
  if (followed_ == a) {
    followed_ = b;
  } else if (followed_ == b) {
    followed_ = a;
  }
  Changed();
}

void DesignCollection::Rename(int i, const EntryName& name) {
  if (Entry(i).Name == name) return;
  Own()[static_cast<std::size_t>(i)].Name = name;
  Changed();
}

void DesignCollection::Retitle(int i, const EntryTitle& title) {
  if (Entry(i).Title == title) return;
  Own()[static_cast<std::size_t>(i)].Title = title;
  Changed();
}

void DesignCollection::ReplaceDesign(int i, std::int16_t palette, const EntryData& data) {
  const DesignEntry& held = Entry(i);
  if (held.Palette == palette && held.Data == data) return;
  DesignEntry& entry = Own()[static_cast<std::size_t>(i)];
  entry.Palette = palette;
  entry.Data = data;
  Changed();
}

void DesignCollection::ReplaceDesign(int i, const DesignEntry& design) {
  // Building the result apart allows the comparison before Own, so an unchanged entry causes no
  // copy of the records.
  DesignEntry replaced = design;
  replaced.Name = Entry(i).Name;
  replaced.Title = Entry(i).Title;
  if (replaced == Entry(i)) return;
  Own()[static_cast<std::size_t>(i)] = replaced;
  Changed();
}

void DesignCollection::FollowEntry(int i) {
  assert(i >= -1 && i <= lastEntry_);
  followed_ = i;
}

void DesignCollection::ResizeEntries(int newLast) {
  if (newLast == lastEntry_) return;
  Resize(newLast);
  Changed();
}

void DesignCollection::Resize(int newLast) {
  assert(newLast >= -1 && newLast < kMaxEntries);
  if (followed_ > newLast) followed_ = -1;
  if (newLast < 0) {
    // A fresh vector leaves the old records to any snapshot and restores the one empty record an
    // empty collection holds.
    records_ = std::make_shared<std::vector<DesignEntry>>(1);
    lastEntry_ = -1;
    return;
  }
  // Growing from empty to one entry keeps the size at 1: the placeholder record becomes entry 0.
  Own().resize(static_cast<std::size_t>(newLast) + 1);
  lastEntry_ = static_cast<std::int16_t>(newLast);
}

void DesignCollection::MarkSaved(std::string file) {
  // Changed is not used here, because raising the count would make the collection modified again
  // at once.
  savedAt_ = changes_;
  file_ = std::move(file);
  if (listener_) listener_();
}

std::string FullCollectionReason() {
  // The count with a comma after its thousands, as English writes it.
  static_assert(kMaxEntries >= 1000 && kMaxEntries < 1000000);
  // 32768 splits into 32 and 768; the zeros below pad a short remainder, so 5 would read 005.
  const std::string rest = std::to_string(kMaxEntries % 1000);
  const std::string count =
      std::to_string(kMaxEntries / 1000) + "," + std::string(3 - rest.size(), '0') + rest;
  return "the collection is full: it already holds " + count +
         " designs, the most a collection can hold";
}

CollectionSnapshot DesignCollection::Snapshot() const {
  // The count goes along because an empty collection still has one record. Sharing the pointer is
  // what makes the next Own copy.
  return {records_, Count(), changes_};
}

}  // namespace tessilo
