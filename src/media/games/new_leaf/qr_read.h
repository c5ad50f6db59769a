#pragma once
// The designs in a picture of the 3DS game's QR codes (a screenshot, a photograph, a saved
// card), read with zbar: every QR code in it, a normal design's one code as its 620 bytes, and
// a pro design's four codes (structured append) joined in their sequence's order into its
// 2160 bytes, whatever their order and place in the picture. zbar joins the codes of a
// sequence only when all of them are in the one picture, which is how the game shows them.
//
// zbar rather than ZXing-C++ (both in Debian 12): zbar 0.23 reads every real code of the game
// we have, also those whose modules were drawn a fraction of a pixel wide and smoothed, where
// ZXing-C++ 1.4 finds no code at all in the normal one and only two or three of the pro
// one's four; and zbar joins the four itself. ZXing-C++ stays the tests' second decoder of the
// codes the program makes.
//
// Cost: zbar's scan over every pixel row and column, about 100 ms for a 12-megapixel
// photograph, and one grey copy of the picture.

#include <QImage>
#include <vector>

#include "core/games/new_leaf/design.h"
#include "core/model/failure.h"

namespace tessilo::new_leaf {

// What one code, or one sequence of codes that belong together, gave: a design, or a Failure
// saying why it is none (a code of other bytes, a pro design some of whose four codes are not
// in the picture, a design ReadDesign refuses).
using CodeReading = Result<Design>;

// Every QR code's reading in the picture, top to bottom, then left to right, by each code's
// (or sequence's first code's) corner. No reading for a picture without codes, or a null one.
std::vector<CodeReading> ReadDesignCodes(const QImage& picture);

}  // namespace tessilo::new_leaf
