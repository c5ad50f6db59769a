// Collection files on disk in both forms: each name writes its form, a file of several games is
// never read as a ".acs" collection, and the recovery file keeps the games of its designs.
#include "media/file/collection_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/model/collection.h"
#include "media/recovery/recovery.h"
#include "support/collection_fixtures.h"
#include "support/test_support.h"

namespace tessilo {
namespace {

using testing::FileBytes;
using testing::Mixed;
using testing::ReadBytes;
using testing::SampleEntries;

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

class CollectionOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

TEST_F(CollectionOnDisk, EachNameWritesItsFormAndAGameCubeAcsIsAsEver) {
  const std::vector<DesignEntry> gamecube = SampleEntries(3);
  ASSERT_TRUE(WriteCollectionFile(Path("gc.acs"), gamecube).Ok());
  EXPECT_EQ(ReadBytes(Path("gc.acs")), FileBytes(gamecube));
  EXPECT_EQ(ReadCollectionFile(Path("gc.acs")).Value(), gamecube);
  EXPECT_EQ(ReadAnyCollectionFile(Path("gc.acs")).Value(), gamecube);

  const std::vector<DesignEntry> mixed = Mixed();
  ASSERT_TRUE(WriteCollectionFile(Path("mixed.ACSX"), mixed).Ok());
  EXPECT_EQ(ReadBytes(Path("mixed.ACSX")), AsBytes(AcsxCollectionBytes(mixed).Value()));
  const Result<std::vector<DesignEntry>> read = ReadAnyCollectionFile(Path("mixed.ACSX"));
  ASSERT_TRUE(read.Ok()) << read.Error().reason;
  EXPECT_EQ(read.Value(), mixed);

  // Designs of other games in a .acs name: refused, and the file there stays as it was.
  const Result<void> refused = WriteCollectionFile(Path("gc.acs"), mixed);
  ASSERT_FALSE(refused.Ok());
  EXPECT_EQ(refused.Error().kind, FailureKind::Invalid);
  EXPECT_EQ(ReadBytes(Path("gc.acs")), FileBytes(gamecube));
}

TEST_F(CollectionOnDisk, AFileOfSeveralGamesIsNeverReadAsAcs) {
  // Whatever its name, today's reader refuses it as every .acs reader does.
  ASSERT_FALSE(testing::WriteFile(dir, QStringLiteral("renamed.acs"),
                                  AsBytes(AcsxCollectionBytes(Mixed()).Value()))
                   .isEmpty());
  const Result<std::vector<DesignEntry>> asAcs = ReadCollectionFile(Path("renamed.acs"));
  ASSERT_FALSE(asAcs.Ok());
  EXPECT_EQ(asAcs.Error(), (Failure{FailureKind::Corrupt, "design 1 has a palette above 16"}));
  EXPECT_EQ(ReadAnyCollectionFile(Path("renamed.acs")).Value(), Mixed());
  // Cut short on disk: the form's own reason.
  QByteArray cut = AsBytes(AcsxCollectionBytes(Mixed()).Value());
  cut.chop(1);
  ASSERT_FALSE(testing::WriteFile(dir, QStringLiteral("cut.acsx"), cut).isEmpty());
  EXPECT_EQ(ReadAnyCollectionFile(Path("cut.acsx")).Error(),
            (Failure{FailureKind::CutShort, "it ends within design 4 of 4"}));
}

TEST_F(CollectionOnDisk, ALongAcsIsReadInPiecesAsItsBytesRead) {
  // More records than one piece of the reader holds, and a last record in part.
  std::vector<std::uint8_t> bytes = WriteCollection(SampleEntries(4100));
  bytes.resize(bytes.size() - 200);
  ASSERT_FALSE(testing::WriteFile(dir, QStringLiteral("long.acs"), AsBytes(bytes)).isEmpty());
  const Result<std::vector<DesignEntry>> read = ReadAnyCollectionFile(Path("long.acs"));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Value(), ReadCollection(bytes).entries);
  EXPECT_EQ(read.Value().size(), 4100u);
}

TEST_F(CollectionOnDisk, TheRecoveryFileKeepsTheGamesOfItsDesigns) {
  DesignCollection collection;
  RecoveryFile recovery(collection, dir.path(), 0);
  ASSERT_TRUE(recovery.Active());
  collection.SetChangeListener([&] { recovery.CollectionChanged(); });
  ASSERT_TRUE(collection.Append(SampleEntries(1)[0]));
  recovery.Flush();
  EXPECT_EQ(ReadBytes(recovery.Path()), FileBytes(SampleEntries(1)));  // GameCube: .acs as ever
  for (const DesignEntry& entry : Mixed()) ASSERT_TRUE(collection.Append(entry));
  recovery.Flush();
  const Result<std::vector<DesignEntry>> kept = ReadAnyCollectionFile(recovery.Path());
  ASSERT_TRUE(kept.Ok()) << kept.Error().reason;
  ASSERT_EQ(kept.Value().size(), 5u);
  EXPECT_EQ(kept.Value()[2].Game, DesignGame::WildWorld);
  EXPECT_EQ(kept.Value()[3].Colours, Mixed()[2].Colours);
}

}  // namespace
}  // namespace tessilo
