// The base of every control: one Qt widget, its placement in the parent and its layout identifier.
#pragma once

#include "upp/core/string.h"
#include "upp/core/types.h"

#include <memory>

class QWidget;

namespace Upp {

class TopWindow;

// How a control is placed on one axis of its parent's client area.
struct AxisPlacement {
    enum Kind { FromStart, FromEnd, BothEdges, Centered };
    Kind kind = FromStart;
    int a = 0; // offset, or the first margin
    int b = 0; // size, or the second margin
    // Start and end (exclusive) in pixels for a client extent; never a negative size.
    void Compute(int extent, int& start, int& end) const;
};

class Ctrl {
public:
    Ctrl(const Ctrl&) = delete;
    Ctrl& operator=(const Ctrl&) = delete;
    virtual ~Ctrl();

    // Placement in pixels.
    Ctrl& LeftPos(int offset, int size);
    Ctrl& RightPos(int offset, int size);
    Ctrl& HSizePos(int left = 0, int right = 0);
    Ctrl& HCenterPos(int size, int offset = 0);
    Ctrl& TopPos(int offset, int size);
    Ctrl& BottomPos(int offset, int size);
    Ctrl& VSizePos(int top = 0, int bottom = 0);
    Ctrl& VCenterPos(int size, int offset = 0);
    // The same in layout units, each value scaled by the layout zoom on its own.
    Ctrl& LeftPosZ(int offset, int size);
    Ctrl& RightPosZ(int offset, int size);
    Ctrl& HSizePosZ(int left = 0, int right = 0);
    Ctrl& HCenterPosZ(int size, int offset = 0);
    Ctrl& TopPosZ(int offset, int size);
    Ctrl& BottomPosZ(int offset, int size);
    Ctrl& VSizePosZ(int top = 0, int bottom = 0);
    Ctrl& VCenterPosZ(int size, int offset = 0);

    const AxisPlacement& HorzPlacement() const { return horz_; }
    const AxisPlacement& VertPlacement() const { return vert_; }

    Ctrl& LayoutId(const char* id);
    String GetLayoutId() const;
    Ctrl& Tip(const char* text);
    String GetTip() const;

    // Rectangle in the parent's client area.
    Rect GetRect() const;
    bool IsEnabled() const;
    bool IsVisible() const;
    void SetFocus();
    bool HasFocus() const;

    // The platform widget, for the platform layer and for tests.
    QWidget* Widget() const { return widget_.get(); }

protected:
    explicit Ctrl(QWidget* widget);
    // Places the widget from its placements within a client area of the given size.
    void ApplyPlacement(int width, int height);

private:
    friend class TopWindow;
    Ctrl& Place(AxisPlacement& axis, AxisPlacement::Kind kind, int a, int b);

    std::unique_ptr<QWidget> widget_;
    AxisPlacement horz_{AxisPlacement::FromStart, 0, 0};
    AxisPlacement vert_{AxisPlacement::FromStart, 0, 0};
    TopWindow* parent_ = nullptr;
};

} // namespace Upp
