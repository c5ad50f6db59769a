#pragma once
// Cell addresses as a failed check prints them: "(row 7, column 5)".

#include <ostream>

#include "core/model/cell_address.h"

namespace tessilo {

inline std::ostream& operator<<(std::ostream& out, const CellAddress& cell) {
  return out << "(row " << cell.Row << ", column " << cell.Column << ")";
}

}  // namespace tessilo
