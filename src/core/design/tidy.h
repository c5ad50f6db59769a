#pragma once
// "Tidy Lone Cells": a lone cell is one none of whose four neighbours (left, right, above,
// below; two or three at the edges) has its colour; a player copying by hand switches colours
// for it twice. The tidy repaints each lone cell with the colour most of its neighbours have;
// of colours that tie, the one nearest to the cell's own (RGB distance in the palette), and of
// those the lower number. Pure functions on a design, 1-based cells as in editing.h.
//
// The cells are visited once in reading order (row by row, left to right), each judged on the
// design as the cells before it left it. So a repainted cell takes a neighbour's colour and is
// no longer lone, and it cannot make a cell lone (its old colour was nobody's partner): the
// tidy leaves no lone cell of a palette colour behind, but one whose neighbours all hold no
// colour of the palette. (A judgement of all cells at once would turn a checkerboard into its
// own negative, as speckled as before.) Cells whose value is no colour of the palette (outside
// 1..15, only a collection file brings them) are neither repainted nor a neighbour's colour
// to take.
// Cost: O(1024), a few comparisons a cell.

#include <array>
#include <cstdint>
#include <vector>

#include "core/design/editing.h"
#include "core/model/tables.h"

namespace tessilo {

// Colour k (1..15) of the design's palette at index k - 1, packed.
using TidyPalette = std::array<std::int32_t, kColours>;

// The paints of the tidy, in the order it makes them, each changing its cell (none when no
// cell is lone). Their count is how many cells changed.
std::vector<CellPaint> TidyLoneCells(const Grid& grid, const TidyPalette& palette);
// The colour a lone cell of colour `own` is repainted with: the one most of its `neighbours`
// have (values outside 1..15 and past-the-edge marks count for none), of those that tie the
// one nearest to `own`, then the lower number; 0 when no neighbour has a colour of the palette.
// The rule of TidyLoneCells, also for a mural's tidy across its tiles' borders.
int MajorityNeighbourColour(const std::array<int, 4>& neighbours, int own,
                            const TidyPalette& palette);

// `grid` with the paints of TidyLoneCells made.
Grid Tidied(const Grid& grid, const TidyPalette& palette);

// What a player copying by hand must do besides copying: how many cells are lone, and how
// many times the colour changes from one cell to the next along the rows (31 steps a row).
int CountLoneCells(const Grid& grid);
int CountColourChanges(const Grid& grid);

}  // namespace tessilo
