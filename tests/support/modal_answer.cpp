// Finds the active modal message box, records it and presses its accepting button.
#include "tests/support/modal_answer.h"

#include <QAbstractButton>
#include <QApplication>

namespace quillmere_test {

// Polls every 10 ms with a QTimer that runs from construction to destruction; the timeouts fire
// inside the message box's own exec loop, which lets a test run code that blocks on that box. On
// each tick a visible modal QMessageBox is recorded, passed to onAnswer, then answered.
ModalAnswer::ModalAnswer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

ModalAnswer::~ModalAnswer() {
    timer_.stop();
}

void ModalAnswer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    AnsweredBox answered;
    answered.title = box->windowTitle();
    answered.text = box->text();
    answered.icon = box->icon();
    QAbstractButton* accept = nullptr;
    for (QAbstractButton* button : box->buttons()) {
        answered.buttons.append(button->text());
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (!accept && (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)) accept = button;
    }
    boxes_.push_back(answered);
    if (onAnswer) onAnswer(answered);
    // With no accept or yes button, the escape button is used; with neither, done(0) closes the
    // box.
    if (!accept) accept = box->escapeButton();
    if (accept)
        accept->click();
    else
        box->done(0);
}

} // namespace quillmere_test
