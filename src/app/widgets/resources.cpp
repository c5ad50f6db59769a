#include "app/widgets/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's function where it stands: outside any namespace.
static void InitTessiloResources() {
  Q_INIT_RESOURCE(tessilo);
}

namespace tessilo {

void UseResources() {
  InitTessiloResources();
}

}  // namespace tessilo
