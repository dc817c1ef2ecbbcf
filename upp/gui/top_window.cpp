// The top-level window: a plain QWidget frame whose children are placed by their placements.
#include "upp/gui/top_window.h"

#include "upp/gui/qt_text.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace Upp {

class TopWindow::Frame : public QWidget {
public:
    explicit Frame(TopWindow* owner) : owner_(owner) {}

protected:
    // The base handler runs first, so GetSize already reports the new size when LayoutChildren
    // re-places the children.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        owner_->LayoutChildren();
    }
    // The default close action: accept, which ends the window's run.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // Clearing the open state and quitting the loop lets a pending Run return.
        owner_->CloseRequested();
    }

private:
    TopWindow* owner_;
};

// The base Ctrl takes the frame as its widget; ApplyFlags then sets hints from the default false
// box flags, so only the close button is requested.
TopWindow::TopWindow() : Ctrl(new Frame(this)) {
    ApplyFlags();
}

TopWindow::~TopWindow() {
    if (loop_) loop_->quit();
    // The children own their widgets: take them out before the frame is deleted with its children.
    for (Ctrl* child : children_) {
        // Each child is detached from both this window and the frame, so deleting the frame does
        // not delete the children's widgets.
        child->parent_ = nullptr;
        child->Widget()->setParent(nullptr);
    }
    children_.clear();
}

TopWindow::Frame* TopWindow::frame() const {
    return static_cast<Frame*>(Widget());
}

TopWindow& TopWindow::Title(const String& title) {
    frame()->setWindowTitle(ToQString(title));
    return *this;
}

String TopWindow::GetTitle() const {
    return FromQString(frame()->windowTitle());
}

TopWindow& TopWindow::MinimizeBox(bool on) {
    minimizeBox_ = on;
    ApplyFlags();
    return *this;
}

TopWindow& TopWindow::MaximizeBox(bool on) {
    maximizeBox_ = on;
    ApplyFlags();
    return *this;
}

TopWindow& TopWindow::Sizeable(bool on) {
    sizeable_ = on;
    ApplySizeLimits();
    return *this;
}

void TopWindow::ApplyFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (minimizeBox_) flags |= Qt::WindowMinimizeButtonHint;
    if (maximizeBox_) flags |= Qt::WindowMaximizeButtonHint;
    QWidget* w = frame();
    // Unchanged flags are skipped because setWindowFlags hides a shown window; the visible state
    // is saved first so it can be shown again.
    if (w->windowFlags() == flags) return;
    const bool visible = w->isVisible();
    w->setWindowFlags(flags); // hides a shown window
    if (visible) w->show();
}

void TopWindow::ApplySizeLimits() {
    QWidget* w = frame();
    if (sizeable_) {
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->setMinimumSize(minSize_.cx, minSize_.cy);
    } else {
        // A fixed window's current size becomes both its minimum and maximum, which is why SetRect
        // must lift those limits before resizing.
        w->setFixedSize(w->size());
    }
}

void TopWindow::SetMinSize(Size size) {
    minSize_ = size;
    ApplySizeLimits();
}

void TopWindow::SetRect(Rect rect) {
    QWidget* w = frame();
    if (!sizeable_) { // a fixed size is only the user's limit
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Rect holds edges, so {10,20,310,220} gives a 300x200 geometry at (10,20).
    w->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    ApplySizeLimits();
    // A hidden window gets its resize event only when shown; the children are placed now.
    LayoutChildren();
}

Rect TopWindow::GetRect() const {
    const QRect r = frame()->geometry();
    // The right and bottom edges are rebuilt as left plus width and top plus height, the inverse
    // of SetRect.
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Size TopWindow::GetSize() const {
    const QSize s = frame()->size();
    return Size{s.width(), s.height()};
}

void TopWindow::Add(Ctrl& ctrl) {
    // Adding a control that is already a child does nothing, so the list and tab order get no
    // duplicates.
    if (ctrl.parent_ == this) return;
    // A control moved from another window is first removed from that window's list.
    if (ctrl.parent_) {
        auto& siblings = ctrl.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &ctrl), siblings.end());
    }
    QWidget* w = ctrl.Widget();
    w->setParent(frame());
    // The new child is chained after the current last child, so tab order follows the order of
    // adding.
    if (!children_.empty()) QWidget::setTabOrder(children_.back()->Widget(), w);
    children_.push_back(&ctrl);
    ctrl.parent_ = this;
    const Size client = GetSize();
    // The child is placed against the current client size at once instead of waiting for a resize.
    ctrl.ApplyPlacement(client.cx, client.cy);
    w->show();
}

void TopWindow::LayoutChildren() {
    const Size client = GetSize();
    for (Ctrl* child : children_)
        child->ApplyPlacement(client.cx, client.cy);
}

void TopWindow::Open() {
    if (open_) return;
    QWidget* w = frame();
    // Only a window still at the origin is centred, after being shrunk to fit the area; for
    // example, 800x600 in a 1920x1040 area at (0,0) lands at (560,220).
    if (w->geometry().topLeft() == QPoint(0, 0)) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize size = w->size().boundedTo(area.size());
            const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
            SetRect(Rect{centred.left(), centred.top(), centred.left() + centred.width(),
                         centred.top() + centred.height()});
        }
    }
    open_ = true;
    w->showNormal();
}

int TopWindow::Run(bool appModal) {
    if (!open_) {
        // Modality is set only while the window is not yet open, before Open shows it.
        frame()->setWindowModality(appModal ? Qt::ApplicationModal : Qt::NonModal);
        Open();
    }
    if (!open_) return 0;
    QEventLoop loop;
    // The pointer lets CloseRequested and the destructor end this loop; it is cleared once exec
    // returns, and Run always returns 0.
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
    return 0;
}

void TopWindow::Close() {
    // An open window goes through closeEvent, which clears the open state and ends Run; a window
    // that was never opened is only hidden.
    if (open_)
        frame()->close();
    else
        frame()->hide();
}

bool TopWindow::IsOpen() const {
    return open_;
}

void TopWindow::CloseRequested() {
    open_ = false;
    if (loop_) loop_->quit();
}

} // namespace Upp
