#pragma once
// A fixed table of values and the words that name them (a conversion's "closest", a fit's
// "crop"), looked up both ways. Words compare exactly; tables are small, so a scan serves.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tessilo {

template <typename T>
struct NamedValue {
  T value;
  std::string_view name;
};

template <typename T, std::size_t N>
constexpr std::optional<T> ValueNamed(const std::array<NamedValue<T>, N>& table,
                                      std::string_view name) {
  for (const NamedValue<T>& entry : table) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// The value's word; empty for a value the table does not hold.
template <typename T, std::size_t N>
constexpr std::string_view NameOfValue(const std::array<NamedValue<T>, N>& table, T value) {
  for (const NamedValue<T>& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace tessilo
