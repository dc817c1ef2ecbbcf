// A top-level window: title, frame styles, minimum size, rectangle, children and its modal run.
#pragma once

#include "upp/gui/ctrl.h"

#include <vector>

class QEventLoop;

namespace Upp {

class TopWindow : public Ctrl {
public:
    TopWindow();
    ~TopWindow() override;

    TopWindow& Title(const String& title);
    String GetTitle() const;
    TopWindow& MinimizeBox(bool on = true);
    TopWindow& MaximizeBox(bool on = true);
    TopWindow& Sizeable(bool on = true);
    bool IsSizeable() const { return sizeable_; }

    // Sizes are of the client area; the system's border and caption lie outside.
    void SetMinSize(Size size);
    Size GetMinSize() const { return minSize_; }
    // The size enlarged by the room of the window's own frames (it has none).
    Size AddFrameSize(Size size) const { return size; }
    void SetRect(Rect rect);
    Rect GetRect() const;
    Size GetSize() const;

    // Makes ctrl the last child; keyboard navigation follows the order of adding.
    void Add(Ctrl& ctrl);
    const std::vector<Ctrl*>& Children() const { return children_; }

    // Opens the window if it is not open (centred in the primary screen's available area when its
    // rectangle is at the origin), shows it and runs the event loop until it is closed.
    int Run(bool appModal = false);
    void Open();
    void Close();
    bool IsOpen() const;

    // Recomputes the children's rectangles from their placements; done on every resize.
    void LayoutChildren();

private:
    friend class Ctrl; // a control leaves its window's children when destroyed
    class Frame;
    Frame* frame() const;
    void CloseRequested();
    void ApplyFlags();
    void ApplySizeLimits();

    std::vector<Ctrl*> children_;
    Size minSize_;
    bool sizeable_ = false;
    bool minimizeBox_ = false;
    bool maximizeBox_ = false;
    bool open_ = false;
    QEventLoop* loop_ = nullptr;
};

} // namespace Upp
