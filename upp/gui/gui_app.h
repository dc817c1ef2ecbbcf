// The application frame: starts the window layer, runs the GUI main function, shuts down.
#pragma once

namespace Upp {

// Starts the window layer with the command line and environment (the program itself reads
// neither), runs guiMain once on this thread, treats ExitExc quietly and Exc as fatal, closes the
// top-level windows left open, shuts down and returns the application's exit code (0).
int RunGuiApp(int argc, char** argv, void (*guiMain)());

} // namespace Upp
