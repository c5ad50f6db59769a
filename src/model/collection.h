#pragma once
// The collection: the named designs Entries(0..LastEntry) in the order the user gave them, at
// most kMaxEntries. Every change goes through this type, which keeps the one invariant: the
// array always holds at least one record, and LastEntry = -1 means an empty collection while
// the array holds one empty record at index 0. Pure code. An index outside 0..LastEntry is the
// caller's fault and is checked by assert only.

#include <cstdint>
#include <span>
#include <vector>

#include "model/design_entry.h"

namespace tessilo {

class DesignCollection {
 public:
  // Empty: LastEntry() = -1, one empty record.
  DesignCollection();

  int Count() const { return lastEntry_ + 1; }
  std::int16_t LastEntry() const { return lastEntry_; }
  bool Empty() const { return lastEntry_ < 0; }
  bool Full() const { return Count() >= kMaxEntries; }
  // The whole array, index 0..: Count() records, or the one empty record when empty. Code that
  // means the entries held takes Entries().first(Count()).
  std::span<const DesignEntry> Entries() const { return records_; }
  const DesignEntry& Entry(int i) const;

  // Empty again: LastEntry() = -1 and one empty record.
  void Clear();
  // The collection becomes `entries`, in order. False and nothing changed for more than
  // kMaxEntries. No copy of the records is made.
  bool ReplaceAll(std::vector<DesignEntry> entries);
  // Adds `entry` at the end (growing by one with ResizeEntries). False and nothing changed when
  // the collection is full.
  bool Append(const DesignEntry& entry);
  // Removes entry i by walking it to the end with SwapEntries, so every later entry moves up
  // one place in order, then dropping it. Returns the position to select afterwards: i when an
  // entry followed it, else the new last one, -1 when the collection has become empty.
  int Remove(int i);
  // Exchanges the complete records a and b (name, palette and data).
  void SwapEntries(int a, int b);
  void Rename(int i, const EntryName& name);
  // The collection gets the indices 0..newLast (-1..kMaxEntries - 1) and LastEntry becomes
  // newLast: records that stay keep their content and place, new records at the end are
  // empty, records beyond newLast are dropped.
  void ResizeEntries(int newLast);

 private:
  std::vector<DesignEntry> records_;
  std::int16_t lastEntry_ = -1;
};

}  // namespace tessilo
