#pragma once
// A fresh program for one benchmark: workspace, scripted services and the windows, started up.

#include <memory>

#include "app/composition/forms.h"
#include "core/model/workspace.h"
#include "testing/desktop/fakes.h"

namespace tessilo {

struct BenchProgram {
  BenchProgram() : forms(std::make_unique<Forms>(ws, fakes.Get())) {}
  FakeServices fakes;
  Workspace ws;
  std::unique_ptr<Forms> forms;
};

}  // namespace tessilo
