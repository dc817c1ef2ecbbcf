// The application runner: the QApplication around one run of the GUI main function.
#include "upp/gui/gui_app.h"

#include "upp/core/app_frame.h"
#include "upp/gui/qt_text.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>

namespace Upp {

namespace {

[[noreturn]] void Panic(const String& message) {
    std::cerr << "****************** PANIC: " << message.View() << std::endl;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fatal error"), ToQString(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    std::abort();
}

} // namespace

int RunGuiApp(int argc, char** argv, void (*guiMain)()) {
    // Qt keeps a reference to the count for the application's lifetime.
    int count = argc;
    QApplication app(count, argv);
    // Windows end their own runs; closing the last one must not end a loop that is not ours.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        guiMain();
    } catch (const ExitExc&) {
        // A quiet end.
    } catch (const Exc& e) {
        Panic(e.message);
    }
    QApplication::closeAllWindows();
    return 0;
}

} // namespace Upp
