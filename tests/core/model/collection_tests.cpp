/*
 * Checks a collection of design entries after edits: its order, last index, size limit, unsaved
 * state and followed entry. Sample and Samples build records that can be recognised by index, the
 * edits run on a collection filled for the purpose, and Held copies out the result for comparison
 * with the expected records. Where several edits share one rule, a table holds them and one loop
 * applies each to a fresh collection. Two rules recur: a rename, swap or design replacement that
 * alters nothing does not count as a change, and a snapshot shares the records until an edit has
 * to copy them.
 */
#include "core/model/collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace tessilo {
namespace {

// Entry `seed`, told apart from the others by its name, palette and first data byte.
DesignEntry Sample(int seed) {
  DesignEntry entry;
  entry.Name.fill(' ');
  // Letters repeat after 26 seeds and palettes after 16. Seed 1 gives 'b', palette 2 and data byte
  // 1; seed 27 gives 'b' again, but palette 12 and byte 27.
  entry.Name[0] = static_cast<char>('a' + seed % 26);
  entry.Palette = static_cast<std::int16_t>(1 + seed % 16);
  entry.Data[0] = static_cast<std::uint8_t>(seed);
  return entry;
}

// Entry i is Sample(i), so a test can work out the record it expects from an original index alone.
std::vector<DesignEntry> Samples(int count) {
  std::vector<DesignEntry> entries;
  for (int i = 0; i < count; ++i) entries.push_back(Sample(i));
  return entries;
}

// The entries held, in order.
std::vector<DesignEntry> Held(const DesignCollection& collection) {
  // Cutting to Count() leaves out the blank record that an empty collection still stores. The
  // result is a copy, so later edits to the collection do not alter it.
  const std::span<const DesignEntry> held = collection.Entries().first(collection.Count());
  return {held.begin(), held.end()};
}

// Empty means LastEntry -1 while the array holds one empty record, however it became empty.
void ExpectEmpty(const DesignCollection& collection) {
  EXPECT_TRUE(collection.Empty());
  EXPECT_EQ(collection.LastEntry(), -1);
  EXPECT_EQ(collection.Count(), 0);
  // This one is an ASSERT because the next line reads element 0. It leaves only this helper when
  // it fails; the calling test goes on.
  ASSERT_EQ(collection.Entries().size(), 1u);
  EXPECT_EQ(collection.Entries()[0], DesignEntry{});
}

TEST(DesignCollection, EveryWayToAnEmptyCollectionLeavesOneEmptyRecord) {
  ExpectEmpty(DesignCollection{});
  DesignCollection cleared;
  ASSERT_TRUE(cleared.ReplaceAll(Samples(3)));
  cleared.Clear();
  ExpectEmpty(cleared);
  DesignCollection replaced;
  ASSERT_TRUE(replaced.ReplaceAll(Samples(2)));
  // An empty list is a valid replacement, so the call succeeds and does not count as a refusal.
  ASSERT_TRUE(replaced.ReplaceAll({}));
  ExpectEmpty(replaced);
  DesignCollection removed;
  ASSERT_TRUE(removed.Append(Sample(5)));
  EXPECT_EQ(removed.Remove(0), -1);
  ExpectEmpty(removed);
  DesignCollection resized;
  ASSERT_TRUE(resized.ReplaceAll(Samples(2)));
  // The argument is the new last index, not a count, so -1 asks for no entries.
  resized.ResizeEntries(-1);
  ExpectEmpty(resized);
}

TEST(DesignCollection, AppendIntoAnEmptyCollectionTakesIndexZeroThenGrowsAtTheEnd) {
  DesignCollection collection;
  ASSERT_TRUE(collection.Append(Sample(1)));
  EXPECT_EQ(collection.LastEntry(), 0);
  // The size stays 1 because the first entry takes the place of the blank record instead of going
  // in behind it.
  EXPECT_EQ(collection.Entries().size(), 1u);
  ASSERT_TRUE(collection.Append(Sample(2)));
  EXPECT_EQ(Held(collection), std::vector<DesignEntry>({Sample(1), Sample(2)}));
}

TEST(DesignCollection, AFullCollectionRefusesMoreAndKeepsEverything) {
  DesignCollection collection;
  std::vector<DesignEntry> full(kMaxEntries);
  // Only the last record is marked, so a refused call that dropped or overwrote the end would show
  // up in Entries().back().
  full.back() = Sample(3);
  ASSERT_TRUE(collection.ReplaceAll(full));
  EXPECT_TRUE(collection.Full());
  EXPECT_EQ(collection.LastEntry(), kMaxEntries - 1);
  EXPECT_FALSE(collection.Append(Sample(4)));
  ASSERT_EQ(collection.Entries().size(), static_cast<std::size_t>(kMaxEntries));
  EXPECT_EQ(collection.Entries().back(), Sample(3));
  // One more than fits is refused whole.
  full.emplace_back();
  EXPECT_FALSE(collection.ReplaceAll(full));
  EXPECT_EQ(collection.Count(), kMaxEntries);
  EXPECT_EQ(collection.Entries().back(), Sample(3));
  // With one removed there is room again.
  collection.Remove(0);
  EXPECT_FALSE(collection.Full());
  EXPECT_TRUE(collection.Append(Sample(4)));
  EXPECT_EQ(collection.Entries().back(), Sample(4));
}

TEST(ResizeEntries, KeepsRecordsInPlaceAndAddsOrDropsAtTheEnd) {
  DesignCollection collection;
  const std::vector<DesignEntry> three = Samples(3);
  ASSERT_TRUE(collection.ReplaceAll(three));
  // Last index 3 means four records: the three originals and a blank one at the end. The later
  // call with 1 keeps two.
  collection.ResizeEntries(3);
  EXPECT_EQ(collection.LastEntry(), 3);
  ASSERT_EQ(collection.Entries().size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(collection.Entry(i), three[i]);
  EXPECT_EQ(collection.Entry(3), DesignEntry{});
  collection.ResizeEntries(1);
  EXPECT_EQ(collection.LastEntry(), 1);
  EXPECT_EQ(Held(collection), std::vector<DesignEntry>({three[0], three[1]}));
}

TEST(SwapEntries, ExchangesWholeRecords) {
  DesignCollection collection;
  const std::vector<DesignEntry> two = Samples(2);
  ASSERT_TRUE(collection.ReplaceAll(two));
  collection.SwapEntries(0, 1);
  EXPECT_EQ(Held(collection), std::vector<DesignEntry>({two[1], two[0]}));
}

TEST(RemoveEntry, LaterEntriesMoveUpInOrderAndTheSelectionRuleHolds) {
  struct Case {
    int count, removed;
    std::vector<int> left;  // original indices, in order
    // The value Remove returns: the same index, or the new last index if that is smaller. For 3
    // entries with 2 removed the new last index is 1, so the result is 1; for a single entry it is
    // -1.
    int selected;
  };
  const Case cases[] = {
      {3, 0, {1, 2}, 0},        // the former entry 1, now at 0
      {3, 1, {0, 2}, 1},        // the entry that followed
      {3, 2, {0, 1}, 1},        // the last: the new last one
      {5, 1, {0, 2, 3, 4}, 1},  // the swap walk keeps the order of the rest
      {1, 0, {}, -1},           // the only one: empty, nothing selected
  };
  for (const Case& c : cases) {
    DesignCollection collection;
    const std::vector<DesignEntry> original = Samples(c.count);
    ASSERT_TRUE(collection.ReplaceAll(original));
    EXPECT_EQ(collection.Remove(c.removed), c.selected) << c.count << " " << c.removed;
    ASSERT_EQ(collection.LastEntry(), static_cast<int>(c.left.size()) - 1);
    // The array keeps at least one record, so the case with nothing left still expects size 1
    // although LastEntry() is -1.
    ASSERT_EQ(collection.Entries().size(), std::max<std::size_t>(c.left.size(), 1));
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(collection.Entries()[i], original[static_cast<std::size_t>(c.left[i])]);
    }
  }
}

TEST(DesignCollection, RenameChangesOnlyTheName) {
  DesignCollection collection;
  ASSERT_TRUE(collection.ReplaceAll(Samples(2)));
  EntryName name;
  name.fill('z');
  collection.Rename(1, name);
  DesignEntry expected = Sample(1);
  expected.Name = name;
  EXPECT_EQ(Held(collection), std::vector<DesignEntry>({Sample(0), expected}));
}

TEST(DesignCollection, KnowsWhetherItDiffersFromWhatWasLastLoadedOrSaved) {
  // Each step from a collection of three just loaded: does it leave something unsaved?
  EntryName other;
  other.fill('o');
  struct Case {
    const char* what;
    std::function<void(DesignCollection&)> change;
    bool unsaved;
  };
  // Rename and swap are judged by their effect, so the same name or the same index twice leaves
  // nothing to save. ReplaceAll is not: it counts as unsaved even though Samples(3) equals what
  // was held. Resizing to 2 is no change because 2 is already the last index of three entries.
  const Case cases[] = {
      {"append", [](DesignCollection& c) { c.Append(Sample(9)); }, true},
      {"rename", [&](DesignCollection& c) { c.Rename(1, other); }, true},
      {"rename to the same name", [](DesignCollection& c) { c.Rename(1, Sample(1).Name); }, false},
      {"swap", [](DesignCollection& c) { c.SwapEntries(0, 2); }, true},
      {"swap with itself", [](DesignCollection& c) { c.SwapEntries(1, 1); }, false},
      {"remove", [](DesignCollection& c) { c.Remove(0); }, true},
      {"remove every entry", [](DesignCollection& c) { c.Clear(); }, true},
      {"replace all", [](DesignCollection& c) { c.ReplaceAll(Samples(3)); }, true},
      {"resize to the same size", [](DesignCollection& c) { c.ResizeEntries(2); }, false},
  };
  for (const Case& c : cases) {
    DesignCollection collection;
    ASSERT_TRUE(collection.ReplaceAll(Samples(3)));
    collection.MarkSaved("/designs/three.acs");
    EXPECT_FALSE(collection.Modified()) << c.what;
    c.change(collection);
    EXPECT_EQ(collection.Modified(), c.unsaved) << c.what;
    // Marking again must clear the flag whether or not the step set it, and must take over the new
    // file name.
    collection.MarkSaved("/designs/again.acs");
    EXPECT_FALSE(collection.Modified()) << c.what;
    EXPECT_EQ(collection.FileName(), "/designs/again.acs");
  }
}

TEST(DesignCollection, AnEmptyCollectionNeverLoadedOrSavedHasNothingToSave) {
  DesignCollection collection;
  EXPECT_FALSE(collection.Modified());
  EXPECT_TRUE(collection.FileName().empty());
  collection.Clear();  // the start-up's own clearing
  EXPECT_FALSE(collection.Modified());
  ASSERT_TRUE(collection.Append(Sample(1)));
  EXPECT_TRUE(collection.Modified());
  // Without a load or save behind it, an emptied collection has nothing to lose, so the flag goes
  // back to false. Emptying one that was marked saved does count as unsaved, as the table in the
  // test above expects.
  collection.Remove(0);  // back to what the start had
  EXPECT_FALSE(collection.Modified());
}

TEST(DesignCollection, EveryChangeAndEverySaveIsHeardOnce) {
  DesignCollection collection;
  int heard = 0;
  collection.SetChangeListener([&] { ++heard; });
  ASSERT_TRUE(collection.ReplaceAll(Samples(5)));
  EXPECT_EQ(heard, 1);
  collection.Remove(0);  // one change, however many swaps it takes
  EXPECT_EQ(heard, 2);
  collection.Rename(0, collection.Entry(0).Name);  // no change
  EXPECT_EQ(heard, 2);
  collection.MarkSaved("/designs/four.acs");
  EXPECT_EQ(heard, 3);
  // The listener and the counter measure different things. ReplaceAll and Remove raise both, the
  // rename to the same name raises neither, and MarkSaved is heard but is no change to the
  // entries: 3 heard, 2 counted.
  EXPECT_EQ(collection.Changes(), 2u);
}

TEST(DesignCollection, TheFollowedEntryMovesWithItsRecordAndGoesWithIt) {
  // Five entries a..e, entry c (index 2) followed; each step from there, and where c is then.
  struct Case {
    const char* what;
    std::function<void(DesignCollection&)> change;
    int followed;  // -1: c is gone
  };
  const Case cases[] = {
      {"swapped up", [](DesignCollection& c) { c.SwapEntries(1, 2); }, 1},
      {"swapped down", [](DesignCollection& c) { c.SwapEntries(2, 3); }, 3},
      {"others swapped", [](DesignCollection& c) { c.SwapEntries(0, 4); }, 2},
      {"an entry before it removed", [](DesignCollection& c) { c.Remove(0); }, 1},
      {"an entry after it removed", [](DesignCollection& c) { c.Remove(4); }, 2},
      {"the last entry removed while it is last",
       [](DesignCollection& c) {
         // From a b c d e, removing index 3 twice takes d and then e, which is last by then.
         // Removing index 0 takes a, leaving b c with the followed entry at 1.
         c.Remove(3);
         c.Remove(3);
         c.Remove(0);
       },
       1},
      {"removed itself", [](DesignCollection& c) { c.Remove(2); }, -1},
      {"renamed",
       [](DesignCollection& c) {
         EntryName name = c.Entry(2).Name;
         // Only the second character changes, because the loop below recognises the entry by its
         // first.
         name[1] = 'c';
         c.Rename(2, name);
       },
       2},
      {"its design replaced", [](DesignCollection& c) { c.ReplaceDesign(2, 7, {}); }, 2},
      {"an entry appended", [](DesignCollection& c) { c.Append(Sample(9)); }, 2},
      {"resized above it", [](DesignCollection& c) { c.ResizeEntries(2); }, 2},
      {"resized below it", [](DesignCollection& c) { c.ResizeEntries(1); }, -1},
      {"cleared", [](DesignCollection& c) { c.Clear(); }, -1},
      {"replaced by other entries", [](DesignCollection& c) { c.ReplaceAll(Samples(5)); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignCollection collection;
    ASSERT_TRUE(collection.ReplaceAll(Samples(5)));
    collection.FollowEntry(2);
    const std::uint64_t changes = collection.Changes();
    c.change(collection);
    // Following belongs to the record held, not to equal content: ReplaceAll(Samples(5)) puts an
    // identical c at index 2, yet the expected answer is -1.
    EXPECT_EQ(collection.FollowedEntry(), c.followed);
    if (c.followed >= 0) {
      EXPECT_EQ(collection.Entry(c.followed).Name[0], 'c');
    }
    // Each step in the table alters the collection, so the counter must move even where the
    // followed index stays the same.
    EXPECT_NE(collection.Changes(), changes);
  }
  DesignCollection none;
  EXPECT_EQ(none.FollowedEntry(), -1);
  const std::uint64_t changes = none.Changes();
  ASSERT_TRUE(none.Append(Sample(0)));
  none.FollowEntry(0);
  // Passing -1 follows nothing. Neither call may move the counter, so the append accounts for the
  // single step expected below.
  none.FollowEntry(-1);
  EXPECT_EQ(none.Changes(), changes + 1) << "following is no change";
}

TEST(DesignCollection, ReplaceDesignKeepsTheNameAndCountsOnlyAChange) {
  DesignCollection collection;
  ASSERT_TRUE(collection.ReplaceAll(Samples(2)));
  collection.MarkSaved("/designs/two.acs");
  collection.ReplaceDesign(1, Sample(1).Palette, Sample(1).Data);
  EXPECT_FALSE(collection.Modified()) << "what it held already";
  EntryData data{};
  // A value at index 511, with zeros before it, shows that the data is carried over that far and
  // not just its first bytes.
  data[511] = 0x9F;
  collection.ReplaceDesign(1, 12, data);
  EXPECT_TRUE(collection.Modified());
  DesignEntry expected = Sample(1);
  expected.Palette = 12;
  expected.Data = data;
  EXPECT_EQ(Held(collection), std::vector<DesignEntry>({Sample(0), expected}));
  // A snapshot taken before keeps the design it took.
  const CollectionSnapshot before = collection.Snapshot();
  // The snapshot still shares the records here, so this edit has to go to a copy: the snapshot
  // keeps palette 12 while the collection shows 3.
  collection.ReplaceDesign(1, 3, data);
  EXPECT_EQ(before.Entries()[1].Palette, 12);
  EXPECT_EQ(collection.Entry(1).Palette, 3);
}

TEST(DesignCollection, ADesignOfAnotherGameReplacesAllButTheName) {
  DesignCollection collection;
  ASSERT_TRUE(collection.ReplaceAll(Samples(2)));
  collection.MarkSaved("/designs/two.acs");
  DesignEntry matched;
  matched.Game = DesignGame::NewLeaf;
  matched.Kind = 9;
  matched.Colours[3] = 0x42;
  matched.Data[0] = 0x12;
  // Name and title are set to values that must not arrive. The title expected below is
  // EntryTitle{}, which is also what Sample(1) has.
  matched.Name[0] = 'x';
  matched.Title[0] = 'y';
  collection.ReplaceDesign(1, matched);
  EXPECT_TRUE(collection.Modified());
  const DesignEntry& held = collection.Entry(1);
  EXPECT_EQ(held.Name, Sample(1).Name);
  EXPECT_EQ(held.Title, EntryTitle{});
  EXPECT_EQ(held.Game, DesignGame::NewLeaf);
  EXPECT_EQ(held.Kind, 9);
  EXPECT_EQ(held.Colours[3], 0x42);
  EXPECT_EQ(held.Data[0], 0x12);
  // Sample(1) had palette 2 and the new design leaves its palette at the default, so a 0 here
  // shows that default values replace the old ones too.
  EXPECT_EQ(held.Palette, 0);
  const std::uint64_t changes = collection.Changes();
  collection.ReplaceDesign(1, held);
  EXPECT_EQ(collection.Changes(), changes) << "what it held already";
}

TEST(DesignCollection, ASnapshotKeepsWhatItTookWhileTheCollectionChanges) {
  DesignCollection collection;
  ASSERT_TRUE(collection.ReplaceAll(Samples(4)));
  // With nothing sharing them the records change in place.
  const DesignEntry* before = collection.Entries().data();
  collection.SwapEntries(0, 1);
  EXPECT_EQ(collection.Entries().data(), before);

  // Taken after the swap, so the order kept is b a c d. The edits below turn the collection into
  // the renamed c, then a, d and h.
  const std::vector<DesignEntry> taken = Held(collection);
  const CollectionSnapshot snapshot = collection.Snapshot();
  // The snapshot carries the counter from when it was taken, so comparing it with Changes() later
  // tells whether the collection has moved on.
  EXPECT_EQ(snapshot.changes, collection.Changes());
  EntryName name;
  name.fill('n');
  collection.Rename(2, name);
  collection.Append(Sample(7));
  collection.Remove(0);
  collection.SwapEntries(0, 1);
  const std::span<const DesignEntry> kept = snapshot.Entries();
  EXPECT_EQ(std::vector<DesignEntry>(kept.begin(), kept.end()), taken);
  EXPECT_NE(Held(collection), taken);
  EXPECT_NE(snapshot.changes, collection.Changes());
  // The first change copied the records once; the snapshot still holds the old ones.
  EXPECT_NE(collection.Entries().data(), snapshot.records->data());
  // A snapshot of an empty collection shows no entries at all, unlike Entries() on the collection
  // itself, which still shows the blank record.
  EXPECT_TRUE(CollectionSnapshot{}.Entries().empty());
  EXPECT_TRUE(DesignCollection{}.Snapshot().Entries().empty());
}

}  // namespace
}  // namespace tessilo
