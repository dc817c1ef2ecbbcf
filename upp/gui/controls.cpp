// The simple controls over Qt widgets, the browser launch, the information message and the app name.
#include "upp/gui/controls.h"

#include "upp/gui/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace Upp {

namespace {

// These casts hold only because each control's constructor creates a widget of the matching Qt
// type.
QLabel* AsLabel(QWidget* w) {
    return static_cast<QLabel*>(w);
}
QPushButton* AsButton(QWidget* w) {
    return static_cast<QPushButton*>(w);
}
QLineEdit* AsLineEdit(QWidget* w) {
    return static_cast<QLineEdit*>(w);
}
QComboBox* AsComboBox(QWidget* w) {
    return static_cast<QComboBox*>(w);
}

} // namespace

Label::Label() : Ctrl(new QLabel) {}

Label& Label::SetLabel(const char* text) {
    // A null pointer gives an empty label.
    AsLabel(Widget())->setText(QString::fromUtf8(text ? text : ""));
    return *this;
}

String Label::GetText() const {
    return FromQString(AsLabel(Widget())->text());
}

Button::Button() : Ctrl(new QPushButton) {
    QPushButton* button = AsButton(Widget());
    // Without auto-default, a focused button does not become the dialog's default button for the
    // Enter key.
    button->setAutoDefault(false);
    // pressed() comes the moment the button goes down, by mouse or by the Space key.
    QObject::connect(button, &QAbstractButton::pressed, button, [this] {
        const Callback push = WhenPush; // the handler may replace WhenPush while it runs
        push();
    });
    // One mouse click fires both handlers: WhenPush on the press and WhenAction on the release
    // over the button.
    QObject::connect(button, &QAbstractButton::clicked, button, [this] {
        const Callback action = WhenAction;
        action();
    });
}

Button& Button::SetLabel(const char* text) {
    AsButton(Widget())->setText(QString::fromUtf8(text ? text : ""));
    return *this;
}

String Button::GetLabel() const {
    return FromQString(AsButton(Widget())->text());
}

EditField::EditField() : Ctrl(new QLineEdit) {}

String EditField::GetText() const {
    return FromQString(AsLineEdit(Widget())->text());
}

void EditField::SetText(const String& text) {
    AsLineEdit(Widget())->setText(ToQString(text));
}

DropList::DropList() : Ctrl(new QComboBox) {
    AsComboBox(Widget())->setEditable(false);
}

// keys_ and texts_ run in step with the combo's items, so one index selects the same entry in all
// three.
DropList& DropList::Add(const Value& key, const Value& text) {
    QComboBox* combo = AsComboBox(Widget());
    const int selected = combo->currentIndex();
    keys_.push_back(key);
    texts_.push_back(text);
    combo->addItem(ToQString(text.ToString()));
    // Adding an entry selects nothing: the list keeps the selection it had.
    if (combo->currentIndex() != selected) combo->setCurrentIndex(selected);
    return *this;
}

void DropList::SetIndex(int index) {
    // -1 is accepted and clears the selection; any other index outside the list is ignored.
    if (index < -1 || index >= GetCount()) return;
    AsComboBox(Widget())->setCurrentIndex(index);
}

int DropList::GetIndex() const {
    return AsComboBox(Widget())->currentIndex();
}

int DropList::GetCount() const {
    return static_cast<int>(keys_.size());
}

Value DropList::GetKey(int index) const {
    return index >= 0 && index < GetCount() ? keys_[static_cast<std::size_t>(index)] : Value();
}

Value DropList::GetValue(int index) const {
    return index >= 0 && index < GetCount() ? texts_[static_cast<std::size_t>(index)] : Value();
}

Value DropList::GetData() const {
    // With nothing selected, the index is -1, and the key is the null Value.
    return GetKey(GetIndex());
}

void LaunchWebBrowser(const String& url) {
    QDesktopServices::openUrl(QUrl(ToQString(url)));
}

void PromptOK(const String& text) {
    // The box starts with no buttons so that its single OK button can be both the default and the
    // escape button. Enter and Escape then both close it.
    QMessageBox box(QMessageBox::Information, ToQString(GetAppName()), ToQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Plain text keeps a message containing '<' from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    QApplication::beep();
    // exec blocks in its own event loop until the box is closed.
    box.exec();
}

String GetAppName() {
    QString path;
    // Before a QApplication exists, the path comes from the /proc/self/exe link. If reading it
    // fails, the path is empty and so is the name.
    if (QCoreApplication::instance()) {
        path = QCoreApplication::applicationFilePath();
    } else {
        std::error_code error;
        path = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe", error).string());
    }
    // completeBaseName drops only the last suffix, so "my.tool.bin" gives "my.tool".
    return FromQString(QFileInfo(path).completeBaseName());
}

} // namespace Upp
