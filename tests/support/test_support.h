#pragma once
// A fresh program for one test: workspace, scripted services and the windows, started up.

#include <memory>

#include "model/workspace.h"
#include "platform/fakes.h"
#include "workbench/forms.h"

namespace tessilo::testing {

struct Program {
  Program();
  ~Program();
  FakeServices fakes;
  Workspace ws;
  std::unique_ptr<Forms> forms;
  frmMain& Main();
};

}  // namespace tessilo::testing
