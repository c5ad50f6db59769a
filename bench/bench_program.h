#pragma once
// A fresh program for one benchmark: workspace, scripted services and the windows, started up.

#include <memory>

#include "app/composition/window_hub.h"
#include "core/model/workspace.h"
#include "testing/desktop/fakes.h"

namespace tessilo {

struct BenchProgram {
  BenchProgram() : hub(std::make_unique<WindowHub>(ws, fakes.Get())) {}
  FakeServices fakes;
  Workspace ws;
  std::unique_ptr<WindowHub> hub;
};

}  // namespace tessilo
