// Program entry: the application frame runs the main window and returns its exit code.
#include "app/quillmere.h"
#include "upp/gui/gui_app.h"

int main(int argc, char** argv) { return Upp::RunGuiApp(argc, argv, RunMainWindow); }
