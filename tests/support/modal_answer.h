// Answers the modal message boxes that the code under test shows: each one is recorded (title, text,
// icon, button captions) and its accepting button pressed, so that a test can run code that calls
// PromptOK or any other QMessageBox::exec without a person.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace quillmere_test {

struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// While it lives, polls for a modal QMessageBox every few milliseconds and answers it.
class ModalAnswer {
public:
    ModalAnswer();
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    const std::vector<AnsweredBox>& Boxes() const { return boxes_; }
    int Count() const { return static_cast<int>(boxes_.size()); }
    // Called with each box just before it is answered.
    std::function<void(const AnsweredBox&)> onAnswer;

private:
    void Poll();

    QTimer timer_;
    std::vector<AnsweredBox> boxes_;
};

} // namespace quillmere_test
