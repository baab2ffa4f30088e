// The installer as a program. The class library's WinMain runs the application object, which creates the window.
#include "setup/background_window.h"
#include "setup/setup_application.h"

namespace {

void RunSetup();

CBackgroundWindow background("Quillvane installation", RunSetup);
CSetupApplication setup(&background);

void RunSetup() { setup.RunSetup(); }

}  // namespace
