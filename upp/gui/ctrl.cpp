// The base control: owns its widget and places it from its two axis placements.
#include "upp/gui/ctrl.h"

#include "upp/gui/layout_zoom.h"
#include "upp/gui/qt_text.h"
#include "upp/gui/top_window.h"

#include <QWidget>

#include <algorithm>

namespace Upp {

// Each kind fills start and end differently: FromStart is a and a+b, FromEnd counts back from the
// far edge, BothEdges treats a and b as margins, and Centered uses b as the size and a as a shift.
// For example, on extent 400 FromEnd with a=10 and b=80 gives 310..390, and Centered with a=0 and
// b=80 gives 160..240.
void AxisPlacement::Compute(int extent, int& start, int& end) const {
    switch (kind) {
    case FromStart:
        start = a;
        end = a + b;
        break;
    case FromEnd:
        start = extent - a - b;
        end = extent - a;
        break;
    case BothEdges:
        start = a;
        end = extent - b;
        break;
    case Centered:
        start = a + (extent - b) / 2;
        end = start + b;
        break;
    }
    // This keeps the size from going negative when margins overlap. For example, BothEdges with 60
    // and 60 on extent 100 gives end 40, which is raised to 60, a zero width.
    end = std::max(end, start);
}

Ctrl::Ctrl(QWidget* widget) : widget_(widget) {}

// The control removes itself from the parent's child list so that the list never keeps a pointer
// to a destroyed control.
Ctrl::~Ctrl() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

// The whole axis placement is replaced. When the control has a parent, both axes are laid out
// again against the parent's current client size; a control without a parent only stores the
// placement.
Ctrl& Ctrl::Place(AxisPlacement& axis, AxisPlacement::Kind kind, int a, int b) {
    axis = AxisPlacement{kind, a, b};
    if (parent_) {
        const Size client = parent_->GetSize();
        ApplyPlacement(client.cx, client.cy);
    }
    return *this;
}

// setGeometry takes a width and a height, so the exclusive end minus the start gives the size, and
// Compute ensures it is never negative.
void Ctrl::ApplyPlacement(int width, int height) {
    int left = 0, right = 0, top = 0, bottom = 0;
    horz_.Compute(width, left, right);
    vert_.Compute(height, top, bottom);
    widget_->setGeometry(left, top, right - left, bottom - top);
}

Ctrl& Ctrl::LeftPos(int offset, int size) {
    return Place(horz_, AxisPlacement::FromStart, offset, size);
}
Ctrl& Ctrl::RightPos(int offset, int size) {
    return Place(horz_, AxisPlacement::FromEnd, offset, size);
}
Ctrl& Ctrl::HSizePos(int left, int right) {
    return Place(horz_, AxisPlacement::BothEdges, left, right);
}
// The arguments come in as (size, offset) but are stored as a=offset and b=size, the order
// Compute's Centered case reads.
Ctrl& Ctrl::HCenterPos(int size, int offset) {
    return Place(horz_, AxisPlacement::Centered, offset, size);
}
Ctrl& Ctrl::TopPos(int offset, int size) {
    return Place(vert_, AxisPlacement::FromStart, offset, size);
}
Ctrl& Ctrl::BottomPos(int offset, int size) {
    return Place(vert_, AxisPlacement::FromEnd, offset, size);
}
Ctrl& Ctrl::VSizePos(int top, int bottom) {
    return Place(vert_, AxisPlacement::BothEdges, top, bottom);
}
Ctrl& Ctrl::VCenterPos(int size, int offset) {
    return Place(vert_, AxisPlacement::Centered, offset, size);
}

// Each value is zoomed and rounded on its own. With a horizontal reference of 120, offset 10
// becomes 1200/99 = 12.
Ctrl& Ctrl::LeftPosZ(int offset, int size) {
    return LeftPos(HorzLayoutZoom(offset), HorzLayoutZoom(size));
}
Ctrl& Ctrl::RightPosZ(int offset, int size) {
    return RightPos(HorzLayoutZoom(offset), HorzLayoutZoom(size));
}
Ctrl& Ctrl::HSizePosZ(int left, int right) {
    return HSizePos(HorzLayoutZoom(left), HorzLayoutZoom(right));
}
// The arguments are passed on in the same (size, offset) order; the swap into a and b happens in
// HCenterPos.
Ctrl& Ctrl::HCenterPosZ(int size, int offset) {
    return HCenterPos(HorzLayoutZoom(size), HorzLayoutZoom(offset));
}
Ctrl& Ctrl::TopPosZ(int offset, int size) {
    return TopPos(VertLayoutZoom(offset), VertLayoutZoom(size));
}
Ctrl& Ctrl::BottomPosZ(int offset, int size) {
    return BottomPos(VertLayoutZoom(offset), VertLayoutZoom(size));
}
Ctrl& Ctrl::VSizePosZ(int top, int bottom) {
    return VSizePos(VertLayoutZoom(top), VertLayoutZoom(bottom));
}
Ctrl& Ctrl::VCenterPosZ(int size, int offset) {
    return VCenterPos(VertLayoutZoom(size), VertLayoutZoom(offset));
}

// A null id is stored as an empty object name.
Ctrl& Ctrl::LayoutId(const char* id) {
    widget_->setObjectName(QString::fromUtf8(id ? id : ""));
    return *this;
}

String Ctrl::GetLayoutId() const {
    return FromQString(widget_->objectName());
}

// A null text clears the tooltip.
Ctrl& Ctrl::Tip(const char* text) {
    widget_->setToolTip(QString::fromUtf8(text ? text : ""));
    return *this;
}

String Ctrl::GetTip() const {
    return FromQString(widget_->toolTip());
}

// Qt's x, y, width and height are turned into a Rect with exclusive right and bottom. For example,
// geometry (10, 20, 80, 24) becomes {10, 20, 90, 44}.
Rect Ctrl::GetRect() const {
    const QRect r = widget_->geometry();
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool Ctrl::IsEnabled() const {
    return widget_->isEnabled();
}
bool Ctrl::IsVisible() const {
    return widget_->isVisible();
}
void Ctrl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}
bool Ctrl::HasFocus() const {
    return widget_->hasFocus();
}

} // namespace Upp
