#pragma once
// The collection: the named designs Entries(0..LastEntry) in the order the user gave them, at
// most kMaxEntries. Every change goes through this type, which keeps the one invariant: the
// array always holds at least one record, and LastEntry = -1 means an empty collection while
// the array holds one empty record at index 0. Pure code. An index outside 0..LastEntry is the
// caller's fault and is checked by assert only.
//
// It also knows whether it differs from the file it was last loaded from or saved to: every
// operation that changes an entry counts as a change (one that leaves everything as it was,
// such as a rename to the same name, does not), and MarkSaved makes it unchanged again.
//
// It also follows one entry through the changes that move entries (FollowedEntry): the entry
// the Design View's design was opened from, so that the design can be written back over it.
//
// The records are shared on copy and copied on the first change (copy on write), so Snapshot
// costs nothing at any size and another thread may read a snapshot while this thread goes on
// changing the collection. Only one thread changes a collection.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/model/design_entry.h"

namespace tessilo {

// The entries held at one moment, for reading on any thread.
struct CollectionSnapshot {
  std::shared_ptr<const std::vector<DesignEntry>> records;
  int count = 0;
  // Collection::Changes() when it was taken.
  std::uint64_t changes = 0;
  std::span<const DesignEntry> Entries() const {
    return records ? std::span<const DesignEntry>(*records).first(count)
                   : std::span<const DesignEntry>();
  }
};

class DesignCollection {
 public:
  // Empty: LastEntry() = -1, one empty record, nothing to save.
  DesignCollection();

  int Count() const { return lastEntry_ + 1; }
  std::int16_t LastEntry() const { return lastEntry_; }
  bool Empty() const { return lastEntry_ < 0; }
  bool Full() const { return Count() >= kMaxEntries; }
  // The whole array, index 0..: Count() records, or the one empty record when empty. Code that
  // means the entries held takes Entries().first(Count()).
  std::span<const DesignEntry> Entries() const { return *records_; }
  const DesignEntry& Entry(int i) const;

  // Empty again: LastEntry() = -1 and one empty record.
  void Clear();
  // The collection becomes `entries`, in order. False and nothing changed for more than
  // kMaxEntries. No copy of the records is made.
  bool ReplaceAll(std::vector<DesignEntry> entries);
  // Adds `entry` at the end, growing the records by one. One change; false and nothing changed
  // when the collection is full.
  bool Append(const DesignEntry& entry);
  // Removes entry i by walking it to the end, record by record, so every later entry moves up
  // one place in order, then dropping it; one change in all. Returns the position to select
  // afterwards: i when an entry followed it, else the new last one, -1 when the collection has
  // become empty.
  int Remove(int i);
  // Exchanges the complete records a and b (name, palette and data).
  void SwapEntries(int a, int b);
  void Rename(int i, const EntryName& name);
  // The other games' name (DesignEntry::Title) of entry i; one change, unless it held it.
  void Retitle(int i, const EntryTitle& title);
  // Entry i takes `palette` and `data` and keeps its name (and its game: the caller hands it a
  // design of the entry's game). One change, unless it held them.
  void ReplaceDesign(int i, std::int16_t palette, const EntryData& data);
  // Entry i becomes `design` but for its name (Name and Title stay): the game, the palette, the
  // own colours, the part and kind and the cells, as a design matched anew into another game
  // replaces the one it came from. One change, unless it held them.
  void ReplaceDesign(int i, const DesignEntry& design);
  // The collection gets the indices 0..newLast (-1..kMaxEntries - 1) and LastEntry becomes
  // newLast: records that stay keep their content and place, new records at the end are
  // empty, records beyond newLast are dropped.
  void ResizeEntries(int newLast);

  // True when the entries differ from what was last loaded or saved (or, never loaded or
  // saved, from the empty collection of the start).
  bool Modified() const { return changes_ != savedAt_ && !(Empty() && file_.empty()); }
  // The entries are now what `file` holds: just loaded from it or saved to it.
  void MarkSaved(std::string file);
  // The file last loaded or saved (as the caller named it), empty when there is none.
  const std::string& FileName() const { return file_; }
  // Counts every change; a snapshot taken at the same count holds the same entries.
  std::uint64_t Changes() const { return changes_; }

  // The entry followed, -1 for none. It moves with its record when entries are swapped or an
  // entry before it is removed, and becomes -1 when it is removed itself, cut off by
  // ResizeEntries, or the collection is cleared or replaced. Following is no change.
  int FollowedEntry() const { return followed_; }
  void FollowEntry(int i);

  // The entries held now; O(1). The first change afterwards copies the records once (O(n))
  // while a snapshot still holds them.
  CollectionSnapshot Snapshot() const;

  // Called after every change and after MarkSaved, on the thread that made it.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  // The records, for writing: copied first when a snapshot or a copy still shares them.
  std::vector<DesignEntry>& Own();
  void Resize(int newLast);
  void Changed();

  std::shared_ptr<std::vector<DesignEntry>> records_;
  std::int16_t lastEntry_ = -1;
  int followed_ = -1;
  std::uint64_t changes_ = 0;
  std::uint64_t savedAt_ = 0;
  std::string file_;
  std::function<void()> listener_;
};

// Why a full collection takes no more designs, as a reason (core/model/failure.h): "the
// collection is full: it already holds 32,768 designs, the most a collection can hold".
std::string FullCollectionReason();

}  // namespace tessilo
