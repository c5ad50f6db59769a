#include "support/test_support.h"

#include "workbench/frm_main.h"

namespace tessilo::testing {

Program::Program() : forms(std::make_unique<Forms>(ws, fakes.Get())) {}
Program::~Program() = default;
frmMain& Program::Main() {
  return forms->Main();
}

}  // namespace tessilo::testing
