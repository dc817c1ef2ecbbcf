// The GUI main function: one main window, run until the user closes it.
#include "app/quillmere.h"

void RunMainWindow() {
    quillmere window;
    window.Run();
}
