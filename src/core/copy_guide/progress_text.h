#pragma once
// The Copy Guide's progress as a file, and the name a design's file goes by. Pure code; the
// media layer (media/copy_guide/progress_store.h) reads and writes the files.
//
// A progress file is UTF-8 text (ASCII in practice), lines ended by "\n":
//
//   Tessilo copy progress 1
//   palette 7
//   cursor 12 5            the cursor's column, then its row
//   highlight 3            the colour highlighted, 0 for none
//   set Game Data          (both may be missing) the colour set the design was shown in,
//   colours 1 2 … 15       and the palette's 15 colours, packed, in decimal
//   cells                  then 32 lines of 32 cell values, in decimal, one blank between
//   done                   then 32 lines of 32 characters: "x" done, "." not
//
// The file holds the whole design, so that the progress is given back only to exactly the
// design it was made on (two designs that share a file name cannot mix their progress), and
// so that it can be read without anything else. Anything else in the file (another first
// line, a missing or extra line, a value out of its range) makes it invalid as a whole. A
// progress without its colours (recorded before they were kept) has no "set" and "colours".

#include <string>
#include <string_view>

#include "core/copy_guide/copy_progress.h"
#include "core/model/failure.h"

namespace tessilo {

// The name of a design's progress file without its folder: 16 hexadecimal digits of a hash
// (64-bit FNV-1a) of the palette and the 1024 cell values, then ".txt". The same design
// always gets the same name, whichever collection holds it; a design changed in any cell or
// put in another palette gets another name (up to the hash's collisions, which the check of
// the whole design in the file catches).
std::string ProgressFileName(const Grid& design, int palette);

std::string WriteProgressText(const CopyProgress& progress);
// Failure (Invalid) with the line that is wrong, counted from 1.
Result<CopyProgress> ReadProgressText(std::string_view text);

}  // namespace tessilo
