#pragma once
// The program's resources (data/tessilo.qrc: the icon, the help text), compiled into
// tessilo_app. A static library's resources are there only once something asks for them:
// whatever reads a ":/tessilo/..." path calls UseResources first. Calling it again costs a
// look-up and registers nothing twice.

namespace tessilo {

void UseResources();

}  // namespace tessilo
