#pragma once
// The program's look: one style and one small font everywhere, so that controls laid out in
// pixels fit their captions on every desktop. Called once after QApplication is made.

class QApplication;

namespace tessilo {
void ApplyLook(QApplication& app);
}
