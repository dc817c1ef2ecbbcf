// The application runner: one run of the GUI main function inside a QApplication of its own.
#include "tests/support/modal_answer.h"
#include "upp/core/app_frame.h"
#include "upp/gui/gui_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <string>

namespace {

// Counts entries into a main function; SetUp zeroes it, so each test that checks for 1 proves the
// runner called its main exactly once.
int g_runs = 0;
QString g_platform;
// Set only by LeftOpen::closeEvent; the first test expects it true once RunGuiApp returns, so the
// runner must close windows the main left open.
bool g_leftOpenClosed = false;

// A window that the GUI main function leaves open.
class LeftOpen : public QWidget {
protected:
    // Records the close, then hands the event to QWidget so the close goes ahead as usual.
    void closeEvent(QCloseEvent* event) override {
        g_leftOpenClosed = true;
        QWidget::closeEvent(event);
    }
};

QWidget* g_leftOpen = nullptr;

// Runs through qAddPostRoutine while the QApplication is being destroyed; the pointer is reset so
// nothing refers to the deleted window afterwards.
void DeleteLeftOpen() {
    delete g_leftOpen;
    g_leftOpen = nullptr;
}

void CountingMain() {
    ++g_runs;
    // Records the platform the runner's QApplication chose; argv asks for offscreen while the
    // environment asks for xcb.
    g_platform = QGuiApplication::platformName();
    g_leftOpen = new LeftOpen;
    g_leftOpen->show();
    qAddPostRoutine(DeleteLeftOpen); // runs as the application shuts down
}

void QuietExitMain() {
    ++g_runs;
    // ExitExc leaves the main early; the test expects a result of 0 and no PANIC text on stderr.
    throw Upp::ExitExc();
}

void FatalMain() {
    auto* answer = new quillmere_test::ModalAnswer; // lives until the abort
    // Prints each answered box to stderr, where the death test's pattern looks for it after the
    // panic line.
    answer->onAnswer = [](const quillmere_test::AnsweredBox& box) {
        std::fprintf(stderr, "answered '%s' '%s' critical=%d\n", qPrintable(box.title), qPrintable(box.text),
                     box.icon == QMessageBox::Critical);
    };
    throw Upp::Exc{"the tables are damaged"};
}

class RunGuiApp : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "xcb"); // the command line's own option must win
        g_runs = 0;
        g_leftOpenClosed = false;
    }
    void TearDown() override { qunsetenv("QT_QPA_PLATFORM"); }

    // QApplication takes a mutable char**, so the arguments are writable arrays rather than
    // literals; 16 bytes hold the longest, "--county=Down", with its terminator.
    char program[16] = "quillmere";
    char platformOption[16] = "-platform";
    char platform[16] = "offscreen";
    char userArgument[16] = "--county=Down";
    // The null entry ends the list; argc is 4, so it is not counted.
    char* argv[5] = {program, platformOption, platform, userArgument, nullptr};
};

TEST_F(RunGuiApp, RunsTheMainOnceClosesWhatIsLeftOpenAndReturnsZero) {
    EXPECT_EQ(Upp::RunGuiApp(4, argv, CountingMain), 0);
    EXPECT_EQ(g_runs, 1);
    EXPECT_EQ(g_platform, QStringLiteral("offscreen"));
    EXPECT_TRUE(g_leftOpenClosed);
    // A null instance shows that the runner destroyed its own QApplication before returning.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST_F(RunGuiApp, QuietExitIsNotReported) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Upp::RunGuiApp(4, argv, QuietExitMain), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("PANIC"), std::string::npos);
    EXPECT_EQ(g_runs, 1);
}

TEST_F(RunGuiApp, FatalErrorIsReportedThenAborts) {
    // With the threadsafe style the child re-runs the test binary from the start, so the death
    // happens in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern requires a line of asterisks with the PANIC message first, then, anywhere after
    // it, a critical box titled "Fatal error" carrying the same message.
    EXPECT_DEATH(Upp::RunGuiApp(4, argv, FatalMain),
                 "\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\*\\* PANIC: the tables are damaged\n"
                 ".*answered 'Fatal error' 'the tables are damaged' critical=1");
}

} // namespace
