#pragma once
// Fixed-size tables indexed from 1, the way every shared array of the program is described
// (colour 1..15, palette 1..16, row 1..32, column 1..32). The conversion to 0-based storage
// happens here and nowhere else. Indices are checked with assert in debug builds only.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace tessilo {

template <typename T, int N>
class Table1 {
 public:
  T& operator()(int i) { return data_[Index(i)]; }
  const T& operator()(int i) const { return data_[Index(i)]; }
  void Fill(const T& value) { data_.fill(value); }
  friend bool operator==(const Table1&, const Table1&) = default;

 private:
  static std::size_t Index(int i) {
    assert(i >= 1 && i <= N);
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, N> data_{};
};

template <typename T, int N1, int N2>
class Table2 {
 public:
  T& operator()(int i, int j) { return data_[Index(i, j)]; }
  const T& operator()(int i, int j) const { return data_[Index(i, j)]; }
  void Fill(const T& value) { data_.fill(value); }
  friend bool operator==(const Table2&, const Table2&) = default;

 private:
  static std::size_t Index(int i, int j) {
    assert(i >= 1 && i <= N1 && j >= 1 && j <= N2);
    return static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(j - 1);
  }
  std::array<T, static_cast<std::size_t>(N1) * N2> data_{};
};

template <typename T, int N1, int N2, int N3>
class Table3 {
 public:
  T& operator()(int i, int j, int k) { return data_[Index(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return data_[Index(i, j, k)]; }
  void Fill(const T& value) { data_.fill(value); }
  friend bool operator==(const Table3&, const Table3&) = default;

 private:
  static std::size_t Index(int i, int j, int k) {
    assert(i >= 1 && i <= N1 && j >= 1 && j <= N2 && k >= 1 && k <= N3);
    return (static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(j - 1)) * N3 +
           static_cast<std::size_t>(k - 1);
  }
  std::array<T, static_cast<std::size_t>(N1) * N2 * N3> data_{};
};

constexpr int kColours = 15;   // colours per palette
constexpr int kPalettes = 16;  // palettes of the game
constexpr int kSide = 32;      // rows and columns of a design
constexpr int kCells = kSide * kSide;

// (colour 1..15, palette 1..16)
template <typename T>
using ColourTable = Table2<T, kColours, kPalettes>;
// The usable flag of ColorValid, and the yes/no convention of the shared tables: -1 yes, 0 no.
constexpr std::int16_t kUsable = -1;
constexpr std::int16_t kExcluded = 0;
constexpr bool IsUsable(std::int16_t flag) {
  return flag == kUsable;
}
// (colour 1..15, palette 1..16): kUsable where the conversions may choose the colour.
using UsableColours = ColourTable<std::int16_t>;

// (row 1..32, column 1..32): one design of colour numbers.
using Grid = Table2<short, kSide, kSide>;
// (row 1..32, column 1..32, palette 1..16): the 16 conversion results.
using CandidateTable = Table3<short, kSide, kSide, kPalettes>;

}  // namespace tessilo
