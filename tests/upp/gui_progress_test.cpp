// The progress dialog: paced updates, the stop button, and the other windows disabled while open.
#include "upp/gui/controls.h"
#include "upp/gui/progress.h"
#include "upp/gui/top_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

using Upp::Rect;

// The clock the dialog reads through Progress::SetClock in these tests; each test moves it by
// hand, so whether an update is taken depends only on the milliseconds the test adds, never on
// real time.
Upp::int64 g_now = 0;
Upp::int64 FakeNow() {
    return g_now;
}

// Each test starts with the fake clock at 1000 and an open main window, so there is another window
// for the dialog to disable and enable again.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        Upp::Progress::SetClock(FakeNow);
        main.Title("main").SetRect(Rect{10, 10, 310, 210});
        main.Open();
    }
    // Passes nullptr to SetClock after each test so FakeNow, which reads this file's g_now, is not
    // left installed.
    void TearDown() override { Upp::Progress::SetClock(nullptr); }

    // Bar and StopButton return the first child of that type inside the dialog's widget, so the
    // tests expect one bar and one push button in it.
    static QProgressBar* Bar(const Upp::Progress& p) { return p.Widget()->findChild<QProgressBar*>(); }
    static QPushButton* StopButton(const Upp::Progress& p) { return p.Widget()->findChild<QPushButton*>(); }
    // Whether the window events that wait get handled before the next check.
    static std::shared_ptr<bool> PostEvent() {
        // The flag is shared with the lambda, which may still be queued when the caller returns; a
        // zero-delay timer runs only when events are processed, so the flag turns true exactly
        // when a later call handles pending events.
        auto handled = std::make_shared<bool>(false);
        QTimer::singleShot(0, [handled] { *handled = true; });
        return handled;
    }

    Upp::TopWindow main;
};

// Three windows test the rule: main, open and enabled, is disabled; hidden, never opened, is left
// alone; disabledBefore, disabled by the test itself, must stay disabled when the dialog closes.
TEST_F(ProgressTest, OpensAtOnceModalToTheOtherWindows) {
    Upp::TopWindow disabledBefore;
    disabledBefore.SetRect(Rect{20, 20, 120, 120});
    disabledBefore.Open();
    disabledBefore.Widget()->setEnabled(false);
    Upp::TopWindow hidden;
    {
        Upp::Progress progress;
        // Posted before Create so that the flag shows whether opening the dialog processes pending
        // events.
        const auto handled = PostEvent();
        progress.Create();
        progress.SetText("Searching");
        EXPECT_TRUE(*handled); // opening handles the waiting events
        EXPECT_TRUE(progress.IsOpen());
        EXPECT_TRUE(progress.Widget()->isVisible());
        EXPECT_EQ(progress.Widget()->windowTitle(), QStringLiteral("Working..."));
        EXPECT_EQ(progress.GetText(), Upp::String("Searching"));
        EXPECT_TRUE(progress.Widget()->findChild<QLabel*>()->text() == QStringLiteral("Searching"));
        EXPECT_TRUE(progress.Widget()->isEnabled());
        EXPECT_FALSE(main.IsEnabled());
        EXPECT_TRUE(hidden.IsEnabled());
        // Cancel both closes the dialog and marks it cancelled, and must give main back its
        // enabled state at once, not only on destruction.
        progress.Cancel();
        EXPECT_FALSE(progress.IsOpen());
        EXPECT_TRUE(progress.Canceled());
        EXPECT_TRUE(main.IsEnabled());
        EXPECT_FALSE(disabledBefore.IsEnabled()); // not enabled by the dialog, which did not disable it
    }
    EXPECT_TRUE(main.IsEnabled());
}

// Destruction without Close or Cancel must still re-enable the windows the dialog disabled.
TEST_F(ProgressTest, DestroyingItEnablesTheWindowsAgain) {
    {
        Upp::Progress progress;
        progress.Create();
        EXPECT_FALSE(main.IsEnabled());
    }
    EXPECT_TRUE(main.IsEnabled());
}

TEST_F(ProgressTest, KeyboardFocusReturnsWhereItWas) {
    Upp::EditField field;
    field.LeftPos(10, 100).TopPos(10, 20);
    main.Add(field);
    main.Widget()->activateWindow();
    field.SetFocus();
    QApplication::processEvents();
    // The focus check means nothing where the window system gives no focus at all, so the test is
    // skipped rather than failed there.
    if (QApplication::focusWidget() != field.Widget()) GTEST_SKIP() << "the platform gives no window focus";
    {
        Upp::Progress progress;
        progress.Create();
        progress.SetFocus();
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), field.Widget());
    }
    QApplication::processEvents();
    // After the dialog is destroyed, focus goes back to the field that held it before Create.
    EXPECT_EQ(QApplication::focusWidget(), field.Widget());
}

// An update less than 50 ms after the last one taken (or after construction) is only stored.
TEST_F(ProgressTest, UpdatesArePacedTo50Milliseconds) {
    Upp::Progress progress;
    progress.Create();
    // advanceMs is added to the clock before the update; taken says whether this Set is expected
    // to reach the bar and to process events.
    struct Step {
        int advanceMs;
        int pos;
        bool taken;
    };
    // Traced from construction at 1000: 1010 and 1049 are only stored, 1050 is taken; 1099 is 49
    // ms after it and 1099 again is 49 ms, both stored; 1100 is taken, and 1600 is taken.
    const Step steps[] = {
        {10, 1, false}, // 10 ms after construction
        {39, 2, false}, // 49
        {1, 3, true},   // 50: taken
        {49, 4, false}, {0, 5, false}, {1, 6, true}, {500, 7, true},
    };
    int shown = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pos);
        g_now += step.advanceMs;
        const auto handled = PostEvent();
        progress.Set(step.pos, 10);
        // shown keeps the last taken position, which is what the bar and GetShownPos must report
        // while later positions are only stored.
        if (step.taken) shown = step.pos;
        EXPECT_EQ(progress.GetPos(), step.pos);
        EXPECT_EQ(progress.GetShownPos(), shown);
        EXPECT_EQ(Bar(progress)->value(), shown);
        // Events are processed only on a taken update, so pacing also limits how often the
        // caller's loop yields to the window system.
        EXPECT_EQ(*handled, step.taken);
        QApplication::processEvents(); // the test's own, to settle what was posted
    }
    EXPECT_EQ(progress.GetShownTotal(), 10);
    EXPECT_EQ(Bar(progress)->maximum(), 10);
}

// Both calls come 50 ms after the last one, so both are taken; GetShownPos keeps 40 while the bar
// itself stops at its maximum of 32.
TEST_F(ProgressTest, PositionBeyondTheTotalShowsAFullBar) {
    Upp::Progress progress;
    progress.Create();
    g_now += 50;
    progress.SetTotal(32);
    g_now += 50;
    progress.SetPos(40);
    EXPECT_EQ(progress.GetShownPos(), 40);
    EXPECT_EQ(Bar(progress)->value(), Bar(progress)->maximum());
}

// The stop button closes the dialog and sets the cancelled state; the caller goes on updating,
// and the dialog neither comes back nor handles events again.
TEST_F(ProgressTest, StopButtonClosesItForGoodWhileTheCallerGoesOn) {
    Upp::Progress progress;
    progress.Create();
    progress.SetText("Searching");
    progress.Show();
    progress.SetFocus();
    // The click is queued, not made at once, so it happens inside the event processing of the next
    // taken Set, as a user's click would.
    QTimer::singleShot(0, [&] { StopButton(progress)->click(); });
    g_now += 50;
    // 50 ms after construction, so this update is taken and handles the queued click.
    progress.Set(1, 32); // the click is handled here
    EXPECT_TRUE(progress.Canceled());
    EXPECT_FALSE(progress.IsOpen());
    EXPECT_FALSE(progress.Widget()->isVisible());
    EXPECT_TRUE(main.IsEnabled());

    // After the stop, each Set still stores its position, but the shown position stays 1, Show and
    // SetFocus do not bring the dialog back, and no pending event is handled.
    for (int county = 2; county < 32; ++county) {
        g_now += 100;
        const auto handled = PostEvent();
        progress.Set(county, 32);
        progress.Show();
        progress.SetFocus();
        EXPECT_FALSE(*handled);
        EXPECT_FALSE(progress.Widget()->isVisible());
        EXPECT_EQ(progress.GetPos(), county);
        EXPECT_EQ(progress.GetShownPos(), 1);
        QApplication::processEvents();
    }
    // Create after a stop must not reopen the dialog nor disable main again.
    progress.Create();
    EXPECT_FALSE(progress.IsOpen());
    EXPECT_TRUE(main.IsEnabled());
}

// Closing through the widget, as the window system's close box does, counts as a stop and cancels.
TEST_F(ProgressTest, CloseBoxStopsAsTheButtonDoes) {
    Upp::Progress progress;
    progress.Create();
    progress.Widget()->close();
    EXPECT_TRUE(progress.Canceled());
    EXPECT_FALSE(progress.IsOpen());
    EXPECT_TRUE(main.IsEnabled());
}

// Close from the program ends the dialog without marking it cancelled, unlike Cancel and the close
// box.
TEST_F(ProgressTest, CloseWithoutStopIsNotCancelled) {
    Upp::Progress progress;
    progress.Create();
    progress.Close();
    EXPECT_FALSE(progress.Canceled());
    EXPECT_FALSE(progress.IsOpen());
    EXPECT_TRUE(main.IsEnabled());
}

} // namespace
