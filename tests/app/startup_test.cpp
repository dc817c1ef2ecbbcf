// The program's start-up: the window opens, closing it ends the run with exit code 0, and
// arguments on the command line change nothing.
#include "app/quillmere.h"
#include "upp/gui/gui_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Filled by CloseFromOutside inside the event loop and read by the test after RunGuiApp returns;
// the defaults (false, empty, -1) remain if no visible top-level window is found.
struct Seen {
    bool shown = false;
    std::string title;
    bool centred = false;
    int countyIndex = -1;
};
Seen seen;

void CloseFromOutside() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        seen.shown = true;
        seen.title = w->windowTitle().toStdString();
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QPoint offset = w->geometry().center() - screen.center();
        // A one-pixel slack on each axis absorbs rounding of odd sizes: an offset of (1, -1)
        // counts as centred, (2, 0) does not.
        seen.centred = std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
        // countyIndex stays -1 when no child combo box is named "county", so the check at the end
        // also fails then.
        if (auto* county = w->findChild<QComboBox*>("county")) seen.countyIndex = county->currentIndex();
        // Closing the window is what ends RunMainWindow, so the exit code checked below is the one
        // a user's close gives.
        w->close();
    }
}

void GuiMainThatIsClosed() {
    // The timer is armed before RunMainWindow enters its loop and fires 100 ms into it, after the
    // window is shown.
    QTimer::singleShot(100, CloseFromOutside);
    RunMainWindow();
}

TEST(Startup, OpensCentredAndEndsWithZeroWhenClosed) {
    std::vector<std::string> args = {"quillmere", "--county", "Cork", "-x", "anything"};
    std::vector<char*> argv;
    // argv points into the strings of args, which must outlive the call; argc is 5 and leaves out
    // the trailing null.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = int(args.size());
    int code = Upp::RunGuiApp(argc, argv.data(), GuiMainThatIsClosed);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Quillmere 2.2");
    EXPECT_TRUE(seen.centred);
    EXPECT_EQ(seen.countyIndex, 0); // "All Counties", whatever the arguments say
}

} // namespace
