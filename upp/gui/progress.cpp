// The progress dialog: modal by disabling the other windows, paced to one taken update per 50 ms.
#include "upp/gui/progress.h"

#include "upp/gui/qt_text.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <ctime>
#include <vector>

namespace Upp {

namespace {

constexpr int64 kUpdateIntervalMs = 50;

// A coarse clock is plenty for pacing at 50 ms, and cheap enough to read before every line.
int64 SteadyNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return int64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int64 (*g_clock)() = SteadyNow;

} // namespace

struct Progress::Dialog : QDialog {
    explicit Dialog(Progress* owner) : owner_(owner) {
        setWindowTitle(QStringLiteral("Working..."));
        text = new QLabel(this);
        bar = new QProgressBar(this);
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setTextVisible(false);
        stop = new QPushButton(QStringLiteral("Stop"), this);
        stop->setAutoDefault(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addWidget(bar);
        layout->addWidget(stop, 0, Qt::AlignRight);
        setMinimumWidth(320);
        QObject::connect(stop, &QPushButton::clicked, this, [this] { owner_->Cancel(); });
    }

    // The close box and Escape stop as the button does.
    void reject() override { owner_->Cancel(); }

    Progress* owner_;
    QLabel* text;
    QProgressBar* bar;
    QPushButton* stop;
    // The windows this dialog disabled, and where the keyboard focus was.
    std::vector<QPointer<QWidget>> disabled;
    QPointer<QWidget> focus;
};

Progress::Progress() : dialog_(std::make_unique<Dialog>(this)), lastTaken_(g_clock()) {}

Progress::~Progress() {
    Close();
}

void Progress::SetClock(int64 (*now)()) {
    g_clock = now ? now : SteadyNow;
}

QDialog* Progress::Widget() const {
    return dialog_.get();
}

void Progress::Create() {
    if (open_ || closed_) return;
    Dialog& d = *dialog_;
    d.focus = QApplication::focusWidget();
    // Kept above the window it works for, without being its child, which would disable it too.
    if (QWidget* active = QApplication::activeWindow(); active && active != &d && active->windowHandle()) {
        d.winId(); // makes the window handle
        d.windowHandle()->setTransientParent(active->windowHandle());
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &d || !w->isVisible() || !w->isEnabled()) continue;
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        d.disabled.emplace_back(w);
        w->setEnabled(false);
    }
    open_ = true;
    d.show();
    d.raise();
    d.activateWindow();
    d.stop->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

void Progress::Activate() {
    if (!open_) return;
    dialog_->activateWindow();
    if (QWidget* last = dialog_->focusWidget()) last->setFocus(Qt::ActiveWindowFocusReason);
}

void Progress::SetText(const String& text) {
    dialog_->text->setText(ToQString(text));
}

String Progress::GetText() const {
    return FromQString(dialog_->text->text());
}

void Progress::Show() {
    if (closed_) return;
    if (!open_)
        Create();
    else
        dialog_->show();
}

void Progress::SetFocus() {
    // Callers may ask once per step of their work: do nothing when nothing would change.
    if (!open_) return;
    if (!dialog_->isActiveWindow()) dialog_->activateWindow();
    if (!dialog_->stop->hasFocus()) dialog_->stop->setFocus(Qt::OtherFocusReason);
}

void Progress::Set(int pos, int total) {
    pos_ = pos;
    total_ = total;
    if (g_clock() - lastTaken_ < kUpdateIntervalMs) return;
    TakeUpdate();
}

void Progress::SetPos(int pos) {
    Set(pos, total_);
}

void Progress::SetTotal(int total) {
    Set(pos_, total);
}

void Progress::TakeUpdate() {
    lastTaken_ = g_clock();
    if (closed_) return; // a closed dialog shows nothing more and handles no events
    shownPos_ = pos_;
    shownTotal_ = total_;
    QProgressBar* bar = dialog_->bar;
    if (total_ > 0) {
        bar->setRange(0, total_);
        bar->setValue(pos_ < 0 ? 0 : pos_ > total_ ? total_ : pos_);
    } else {
        bar->setRange(0, 1);
        bar->setValue(0);
    }
    if (open_) QCoreApplication::processEvents();
}

int Progress::GetShownPos() const {
    return shownPos_;
}

int Progress::GetShownTotal() const {
    return shownTotal_;
}

void Progress::Cancel() {
    canceled_ = true;
    Close();
}

void Progress::Close() {
    closed_ = true;
    if (!open_) return;
    open_ = false;
    Dialog& d = *dialog_;
    d.hide();
    for (const QPointer<QWidget>& w : d.disabled)
        if (w) w->setEnabled(true);
    d.disabled.clear();
    if (d.focus) {
        d.focus->activateWindow();
        d.focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool Progress::IsOpen() const {
    return open_;
}

} // namespace Upp
