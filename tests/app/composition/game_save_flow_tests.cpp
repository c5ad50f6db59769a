// The game saves' flow alone, without a window: the designs it offers for a slot, and putting
// one into a slot of a made-up save on disk (the question, the write, what is said, in order).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/composition/game_save_flow.h"
#include "core/collection/entries.h"
#include "core/gamesave/game_charset.h"
#include "core/gamesave/town_save.h"
#include "media/file/code_page.h"
#include "support/collection_fixtures.h"
#include "support/test_support.h"
#include "testing/core/game_save_builder.h"
#include "testing/desktop/fakes.h"

namespace tessilo {
namespace {

using testing::SampleEntries;

TEST(GameSaveFlow, OffersTheDesignViewsDesignAndTheSelectedEntry) {
  Workspace ws;
  ASSERT_TRUE(ws.Collection.ReplaceAll(SampleEntries(3)));
  EXPECT_TRUE(DesignOffersOf(ws, -1).empty()) << "no design opened, no entry selected";

  const std::vector<DesignOffer> entryOnly = DesignOffersOf(ws, 1);
  ASSERT_EQ(entryOnly.size(), 1u);
  EXPECT_EQ(entryOnly[0].source, QStringLiteral("Entry 2 of the collection (\"%1\")")
                                     .arg(ShownName(ws.Collection.Entry(1).Name)));
  EXPECT_EQ(entryOnly[0].design, ws.Collection.Entry(1));

  ws.DesignPalette = 4;
  ws.DesignGrid(3, 5) = 7;
  const std::vector<DesignOffer> unnamed = DesignOffersOf(ws, -1);
  ASSERT_EQ(unnamed.size(), 1u);
  EXPECT_EQ(unnamed[0].source, QStringLiteral("The design in the Design View"));
  EXPECT_EQ(unnamed[0].design, EntryFromDesign(PaddedName(""), 4, ws.DesignGrid));

  ws.DesignName = PaddedName("kept");
  const std::vector<DesignOffer> both = DesignOffersOf(ws, 0);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].source, QStringLiteral("The design in the Design View (\"kept\")"));
  EXPECT_EQ(both[0].design.Name, PaddedName("kept"));
  EXPECT_EQ(both[1].design, ws.Collection.Entry(0));
}

class SlotPut : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("made.gci"));
    const std::vector<std::uint8_t> bytes = GciOf(MakeEntry(), MakeTownData());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    Result<OpenedGameSave> read = OpenGameSave(path);
    ASSERT_TRUE(read) << read.Error().reason;
    opened = std::move(read).Value();
    entry = SampleEntries(1)[0];
  }
  tessilo::SlotPut Put() const {
    return {ParseSlotName("1:2").Value(),
            {QStringLiteral("an entry"), entry},
            DesignNameFromText("flow").Value()};
  }
  const SlotDesign& SlotNow() {
    Result<OpenedGameSave> again = OpenGameSave(path);
    EXPECT_TRUE(again);
    now = std::move(again).Value();
    return now.save.towns[0].save.Slot(ParseSlotName("1:2").Value())->design;
  }
  QStringList Backups() const {
    return QDir(SaveBackupFolder(fakes.data.path())).entryList(QDir::Files);
  }
  QTemporaryDir dir;
  QString path;
  FakeServices fakes;
  OpenedGameSave opened;
  OpenedGameSave now;
  DesignEntry entry;
  std::vector<QString> order;  // the window's part and the messages, as they came
};

TEST_F(SlotPut, AYesWritesTheSlotThenTheWindowShowsItThenTheMessageSaysSo) {
  SlotPutFlow flow(fakes.Get());
  fakes.messages.answers.push_back(QMessageBox::Yes);
  fakes.messages.onShow = [this](const QString& text) { order.push_back(text.left(7)); };
  EXPECT_TRUE(flow.Put(opened, 0, Put(), [this](const QString& designName) {
    order.push_back(QStringLiteral("shown ") + designName);
  }));
  ASSERT_EQ(fakes.messages.asked.size(), 1u);
  EXPECT_TRUE(fakes.messages.asked[0].text.startsWith(
      QStringLiteral("Replace the design in slot 1:2 of ")));
  EXPECT_TRUE(fakes.messages.asked[0].text.endsWith(QStringLiteral("Close Dolphin first.")));
  EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("shown flow"), QStringLiteral("Slot 1:")}));
  EXPECT_EQ(SlotNow(), DesignOfEntry(entry, DesignNameFromText("flow").Value()));
  EXPECT_EQ(Backups().size(), 1);

  // The same flow keeps no second copy of the file it already kept.
  fakes.messages.answers.push_back(QMessageBox::Yes);
  EXPECT_TRUE(flow.Put(now, 0, Put(), {}));
  EXPECT_EQ(Backups().size(), 1);
  EXPECT_TRUE(fakes.messages.asked[1].text.contains(QStringLiteral("stays in")));
}

TEST_F(SlotPut, ANoOrARefusedCheckWritesNothing) {
  const SlotDesign before = SlotNow();
  SlotPutFlow flow(fakes.Get());
  bool shown = false;
  const auto written = [&shown](const QString&) { shown = true; };
  fakes.messages.answers.push_back(QMessageBox::No);
  EXPECT_FALSE(flow.Put(opened, 0, Put(), written));
  EXPECT_TRUE(fakes.messages.shown.empty());

  // The file changed since it was shown: the write refuses it, after the question.
  OpenedGameSave stale = opened;
  stale.bytes.back() ^= 0xFF;
  fakes.messages.answers.push_back(QMessageBox::Yes);
  EXPECT_FALSE(flow.Put(stale, 0, Put(), written));
  EXPECT_EQ(fakes.messages.asked.size(), 2u);
  EXPECT_EQ(fakes.messages.shown,
            (std::vector<QString>{
                QStringLiteral("The design was not put into slot 1:2 of \"%1\": the file changed "
                               "since it was opened (the game or another program wrote it); open "
                               "it again.")
                    .arg(QDir::toNativeSeparators(path))}));
  EXPECT_FALSE(shown);
  EXPECT_EQ(SlotNow(), before);
  EXPECT_TRUE(Backups().isEmpty());
}

}  // namespace
}  // namespace tessilo
