#pragma once
// The 3DS game's design files (".acnl"): a normal design's 620 bytes, or a pro design's 2160,
// and nothing else. Read in one go from a regular file; written whole or not at all.

#include <QString>

#include "core/games/new_leaf/design.h"
#include "core/model/failure.h"

namespace tessilo::new_leaf {

// The design in the file. Fails as OpenRegularFile fails, as ReadDesign fails (a file of any
// other length is refused before it is read), or Unreadable when the file cannot be read to
// its end.
Result<Design> ReadDesignFile(const QString& path);

// The design's bytes as the file at `path`, whole or not at all. Fails as WriteDesign fails,
// then as SaveWholeFile fails.
Result<void> SaveDesignFile(const QString& path, const Design& design);

}  // namespace tessilo::new_leaf
