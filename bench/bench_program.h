#pragma once
// A fresh program for one benchmark: workspace, scripted services and the windows, started up.

#include <memory>

#include "model/workspace.h"
#include "platform/fakes.h"
#include "workbench/forms.h"

namespace tessilo {

struct BenchProgram {
  BenchProgram() : forms(std::make_unique<Forms>(ws, fakes.Get())) {}
  FakeServices fakes;
  Workspace ws;
  std::unique_ptr<Forms> forms;
};

}  // namespace tessilo
