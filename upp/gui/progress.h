// The modal progress dialog of a long task: title "Working...", a text, a bar and a stop button.
#pragma once

#include "upp/core/string.h"
#include "upp/core/types.h"

#include <memory>

class QDialog;

namespace Upp {

class Progress {
public:
    Progress();
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Opens the dialog at once; the other top-level windows are disabled until it closes.
    void Create();
    // Gives the keyboard focus back to the dialog's control that last had it.
    void Activate();
    void SetText(const String& text);
    void Show();
    void SetFocus();
    // An update less than 50 ms after the last one taken (or after construction) is only stored;
    // one that is taken redraws the bar and handles the window events that wait.
    void Set(int pos, int total);
    void SetPos(int pos);
    void SetTotal(int total);
    // Set by the stop button, which also closes the dialog; once closed it does not come back.
    bool Canceled() const { return canceled_; }
    void Cancel();
    void Close();
    bool IsOpen() const;

    int GetPos() const { return pos_; }
    int GetTotal() const { return total_; }
    // What the bar shows now (the last update taken).
    int GetShownPos() const;
    int GetShownTotal() const;
    String GetText() const;
    QDialog* Widget() const;

    // For tests: the millisecond clock that paces the updates; nullptr restores the steady clock.
    static void SetClock(int64 (*now)());

private:
    struct Dialog;
    void TakeUpdate();
    std::unique_ptr<Dialog> dialog_;
    int pos_ = 0;
    int total_ = 0;
    int shownPos_ = 0;
    int shownTotal_ = 0;
    int64 lastTaken_ = 0; // when the last update was taken, or the dialog built
    bool canceled_ = false;
    bool open_ = false;
    bool closed_ = false;
};

} // namespace Upp
