/*
 * Saves sample designs into a temporary folder and reads them back, and checks that what is no
 * design is refused without a file being made. The samples are built in memory, so only the check
 * of the real files' titles needs data from outside, and it skips itself when that is not there.
 * Write and read meet only through the path on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

#include "media/games/new_leaf/design_file.h"
#include "support/new_leaf_design.h"

namespace tessilo::new_leaf {
namespace {

const std::filesystem::path kData = TESSILO_NEWLEAF_DATA;

TEST(NewLeafDesignFile, TheRealFilesOpenToTheirTitles) {
  if (!std::filesystem::exists(kData / "LeafEdit.acnl")) {
    GTEST_SKIP() << kData << " is missing: the game's data is not beside the project";
  }
  for (const auto& [file, title] :
       {std::pair{"LeafEdit.acnl", "LeafEdit"}, std::pair{"StackZ.acnl", "StackZ"},
        std::pair{"bigbruh.acnl", ":bigbruh:"}}) {
    const Result<Design> read = ReadDesignFile(QString::fromStdString(kData / file));
    ASSERT_TRUE(read) << file << ": " << read.Error().reason;
    EXPECT_EQ(read.Value().title, title);
  }
}

TEST(NewLeafDesignFile, WrittenWholeAndReadBackAndWhatIsNoDesignRefused) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const int parts : {1, kProParts}) {
    const Design design = SampleDesign(parts, 9);
    const QString path = folder.filePath(QStringLiteral("design%1.acnl").arg(parts));
    ASSERT_TRUE(SaveDesignFile(path, design));
    // The size follows from the parts alone: 620 bytes for one part, 2160 for a pro design.
    EXPECT_EQ(QFile(path).size(),
              static_cast<qint64>(parts == 1 ? kNormalDesignBytes : kProDesignBytes));
    const Result<Design> read = ReadDesignFile(path);
    ASSERT_TRUE(read) << read.Error().reason;
    EXPECT_EQ(read.Value().parts, design.parts);
    EXPECT_EQ(read.Value().palette, design.palette);
  }
  Design refused = SampleDesign();
  // One bad palette entry is enough, and it must be found before the file is created, as the
  // missing path shows below.
  refused.palette[0] = 0xFF;
  const QString never = folder.filePath(QStringLiteral("never.acnl"));
  EXPECT_FALSE(SaveDesignFile(never, refused));
  EXPECT_FALSE(QFile::exists(never));

  const QString large = folder.filePath(QStringLiteral("large.acnl"));
  QFile file(large);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 5000 is neither 620 nor 2160, so the size alone refuses it.
  file.write(QByteArray(5000, '\0'));
  file.close();
  const Result<Design> tooLarge = ReadDesignFile(large);
  ASSERT_FALSE(tooLarge);
  EXPECT_EQ(tooLarge.Error().kind, FailureKind::Invalid);
  EXPECT_EQ(tooLarge.Error().reason, "it holds 5000 bytes; a design holds 620 (a pro design 2160)");
  EXPECT_EQ(ReadDesignFile(folder.filePath(QStringLiteral("missing.acnl"))).Error().kind,
            FailureKind::Missing);
  EXPECT_EQ(ReadDesignFile(folder.path()).Error().kind, FailureKind::Folder);
}

}  // namespace
}  // namespace tessilo::new_leaf
