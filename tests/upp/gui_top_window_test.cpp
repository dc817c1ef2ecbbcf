// The top-level window: size limits, the run and its end, centring, children and their order.
#include "upp/gui/controls.h"
#include "upp/gui/top_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

using Upp::Rect;
using Upp::Size;

// Converts to Qt's origin-and-size form so a Upp rectangle can be compared with Qt's screen
// geometry.
QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Resizing the widget directly stands for the user's drag; both that and SetRect snap the client
// size up to the minimum of 300 by 200, while a larger size such as 640 by 480 is kept.
TEST(TopWindow, ClientAreaNeverBelowTheMinimumSize) {
    Upp::TopWindow window;
    window.Sizeable();
    window.SetMinSize(Size{300, 200});
    window.SetRect(Rect{0, 0, 400, 300});
    window.Open();
    window.Widget()->resize(100, 100); // as the user drags the border
    QApplication::processEvents();
    EXPECT_EQ(window.GetSize(), (Size{300, 200}));
    window.Widget()->resize(640, 480);
    QApplication::processEvents();
    EXPECT_EQ(window.GetSize(), (Size{640, 480}));
    window.SetRect(Rect{0, 0, 50, 50});
    EXPECT_EQ(window.GetSize(), (Size{300, 200}));
}

// Without Sizeable the user's resize to 500 by 500 is undone, but SetRect from the program still
// changes the size.
TEST(TopWindow, NotSizeableKeepsItsSize) {
    Upp::TopWindow window;
    window.SetRect(Rect{0, 0, 400, 300});
    window.Open();
    window.Widget()->resize(500, 500);
    QApplication::processEvents();
    EXPECT_EQ(window.GetSize(), (Size{400, 300}));
    window.SetRect(Rect{0, 0, 420, 320}); // the program itself may still size it
    EXPECT_EQ(window.GetSize(), (Size{420, 320}));
}

// Title and the box setters chain, and each must show both through the Upp getters and in the Qt
// widget's title and flags.
TEST(TopWindow, TitleAndBoxes) {
    Upp::TopWindow window;
    window.Title("Quillmere 2.2").MinimizeBox().MaximizeBox().Sizeable();
    EXPECT_EQ(window.GetTitle(), Upp::String("Quillmere 2.2"));
    EXPECT_EQ(window.Widget()->windowTitle(), QStringLiteral("Quillmere 2.2"));
    const Qt::WindowFlags flags = window.Widget()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.IsSizeable());
}

// The run opens the window centred in the primary screen's work area, no larger than it, and
// ends when the window is closed, by the program or by the window system.
TEST(TopWindow, RunCentresTheWindowAndEndsWhenItCloses) {
    // availableGeometry is the screen minus areas the window system reserves, so centring and the
    // size limit are measured against it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        Size size;
        bool systemClose;
    };
    // The third case is larger than the work area in both directions, so the expected size is cut
    // down to the area's.
    const Case cases[] = {
        {"closed by the program", {400, 300}, false},
        {"closed by the window system", {400, 300}, true},
        {"larger than the work area", {area.width() + 300, area.height() + 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Upp::TopWindow window;
        window.Sizeable();
        window.SetRect(Rect{0, 0, c.size.cx, c.size.cy});
        QRect shown;
        bool visible = false;
        // Runs once Run's event loop has started: it records the geometry while the window is
        // open, then ends the run by one of the two kinds of close.
        QTimer::singleShot(0, [&] {
            shown = ToQRect(window.GetRect());
            visible = window.Widget()->isVisible() && window.IsOpen();
            if (c.systemClose)
                window.Widget()->close();
            else
                window.Close();
        });
        // Run returns 0 in every case, whichever way the window was closed.
        EXPECT_EQ(window.Run(), 0);
        EXPECT_TRUE(visible);
        EXPECT_FALSE(window.Widget()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
        EXPECT_FALSE(window.IsOpen());
        EXPECT_FALSE(window.Widget()->isVisible());
        // boundedTo leaves 400 by 300 as it is and reduces the oversized case to exactly the work
        // area's size.
        EXPECT_EQ(shown.size(), QSize(c.size.cx, c.size.cy).boundedTo(area.size()));
        // The window system may nudge a window that fills the area to keep its frame on screen.
        EXPECT_LE((shown.center() - area.center()).manhattanLength(), 4) << shown.x() << ", " << shown.y();
    }
}

// Unlike the cases above, whose rectangles all start at (0, 0), this one starts elsewhere, and Run
// must leave it where it is.
TEST(TopWindow, WindowPlacedAwayFromTheOriginIsNotMoved) {
    Upp::TopWindow window;
    window.SetRect(Rect{30, 40, 230, 190});
    QTimer::singleShot(0, [&] { window.Close(); });
    window.Run();
    EXPECT_EQ(window.GetRect(), (Rect{30, 40, 230, 190}));
}

// The controls are declared in reverse, so the order checked here can come only from the calls to
// Add, both in Children and in the Qt focus chain.
TEST(TopWindow, KeyboardNavigationFollowsTheOrderOfAdding) {
    Upp::TopWindow window;
    window.SetRect(Rect{0, 0, 300, 200});
    Upp::Button third;
    Upp::DropList second;
    Upp::EditField first;
    window.Add(first);
    window.Add(second);
    window.Add(third);
    ASSERT_EQ(window.Children().size(), 3u);
    EXPECT_EQ(window.Children()[0], &first);
    EXPECT_EQ(window.Children()[2], &third);
    EXPECT_EQ(first.Widget()->nextInFocusChain(), second.Widget());
    EXPECT_EQ(second.Widget()->nextInFocusChain(), third.Widget());
    EXPECT_EQ(third.Widget()->previousInFocusChain(), second.Widget());
}

// A child destroyed first disappears from Children; a window destroyed first leaves its child with
// no parent widget and still usable.
TEST(TopWindow, ChildAndWindowMayBeDestroyedInEitherOrder) {
    Upp::TopWindow window;
    {
        Upp::Label gone;
        window.Add(gone);
        EXPECT_EQ(gone.Widget()->parentWidget(), window.Widget());
    }
    EXPECT_TRUE(window.Children().empty());

    Upp::Label survivor;
    {
        Upp::TopWindow shortLived;
        shortLived.Add(survivor);
    }
    EXPECT_EQ(survivor.Widget()->parentWidget(), nullptr);
    survivor.SetLabel("still here");
    EXPECT_EQ(survivor.GetText(), Upp::String("still here"));
}

} // namespace
