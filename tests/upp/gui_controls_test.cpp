// The simple controls, the information message, the browser launch and the application name.
#include "tests/support/modal_answer.h"
#include "upp/gui/controls.h"
#include "upp/gui/top_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

using Upp::Rect;
using Upp::String;
using Upp::Value;

// The press handler runs the moment the button goes down; the release handler only on release.
TEST(Button, PushRunsOnPressBeforeRelease) {
    Upp::TopWindow window;
    window.SetRect(Rect{0, 0, 200, 100});
    Upp::Button button;
    button.SetLabel("Search").LeftPos(10, 80).TopPos(10, 30);
    window.Add(button);
    window.Open();
    int pushes = 0;
    int actions = 0;
    int pushesAtRelease = -1;
    // Counts presses; the action handler records how many presses had run by its release.
    button.WhenPush = Upp::callback([&] { ++pushes; });
    button.WhenAction = Upp::callback([&] {
        ++actions;
        pushesAtRelease = pushes;
    });

    // The press alone must run WhenPush, while WhenAction waits for the release.
    QTest::mousePress(button.Widget(), Qt::LeftButton);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(actions, 0);
    QTest::mouseRelease(button.Widget(), Qt::LeftButton);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(pushesAtRelease, 1);

    // Focus sends the space key to the button: pressing it counts as a push, releasing it as an
    // action.
    button.SetFocus();
    QTest::keyPress(button.Widget(), Qt::Key_Space);
    EXPECT_EQ(pushes, 2);
    EXPECT_EQ(actions, 1);
    QTest::keyRelease(button.Widget(), Qt::Key_Space);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(button.GetLabel(), String("Search"));
}

TEST(Button, HandlerMayReplaceItselfWhileItRuns) {
    Upp::Button button;
    int runs = 0;
    // The handler replaces WhenPush with an empty Callback while it is still running; the second
    // pressed signal must then find nothing to run, leaving runs at 1.
    button.WhenPush = Upp::callback([&] {
        ++runs;
        button.WhenPush = Upp::Callback();
    });
    // The signal is emitted directly, so no window or mouse is needed.
    emit static_cast<QPushButton*>(button.Widget())->pressed();
    emit static_cast<QPushButton*>(button.Widget())->pressed();
    EXPECT_EQ(runs, 1);
}

TEST(DropList, EntriesAreKeyedAndTheSelectionGivesTheKey) {
    Upp::DropList list;
    // Keys 0, 1 and 6 are not positions: index 2 must give key 6.
    list.Add(0, "All Fields").Add(1, "Place").Add(6, "Province");
    auto* combo = static_cast<QComboBox*>(list.Widget());
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetIndex(), -1); // adding selects nothing
    EXPECT_TRUE(list.GetData().IsNull());

    list.SetIndex(2);
    EXPECT_EQ(list.GetData(), Value(6));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Province"));
    list.SetIndex(7); // out of range: ignored
    EXPECT_EQ(list.GetIndex(), 2);
    // Adding an entry keeps the present selection.
    list.Add(7, "Later");
    EXPECT_EQ(list.GetIndex(), 2);

    EXPECT_EQ(list.GetKey(1), Value(1));
    EXPECT_EQ(list.GetValue(1), Value("Place"));
    // A position past the entries gives a null key.
    EXPECT_TRUE(list.GetKey(9).IsNull());

    combo->setCurrentIndex(0); // as the user picks an entry
    EXPECT_EQ(list.GetData(), Value(0));
}

TEST(EditField, TextIsUtf8Bytes) {
    Upp::EditField field;
    const String irish("D\xC3\xBAn Laoghaire"); // "Dún Laoghaire"
    field.SetText(irish);
    EXPECT_EQ(static_cast<QLineEdit*>(field.Widget())->text(), QString::fromUtf8("D\xC3\xBAn Laoghaire"));
    EXPECT_EQ(field.GetText(), irish);
    static_cast<QLineEdit*>(field.Widget())->clear();
    // Types the text key by key, as a user would; GetText must return it as UTF-8 bytes.
    QTest::keyClicks(field.Widget(), QString::fromUtf8("Cill Dara \xC3\x89"));
    EXPECT_EQ(field.GetText(), String("Cill Dara \xC3\x89"));
}

TEST(Ctrl, LabelTipAndLayoutIdAreKept) {
    Upp::Label label;
    label.SetLabel("Search Field").Tip("Open Spreadsheet").LayoutId("searchfieldlabel");
    EXPECT_EQ(label.GetText(), String("Search Field"));
    EXPECT_EQ(static_cast<QLabel*>(label.Widget())->text(), QStringLiteral("Search Field"));
    EXPECT_EQ(label.GetTip(), String("Open Spreadsheet"));
    EXPECT_EQ(label.GetLayoutId(), String("searchfieldlabel"));
    // The layout id also becomes the widget's objectName.
    EXPECT_EQ(label.Widget()->objectName(), QStringLiteral("searchfieldlabel"));
}

TEST(PromptOK, ShowsAnInformationBoxWithOneOkButtonTitledWithTheAppName) {
    // The ModalAnswer records each box shown while it exists, so the test can read back what
    // PromptOK displayed.
    quillmere_test::ModalAnswer answer;
    Upp::PromptOK("Enter search criteria");
    ASSERT_EQ(answer.Count(), 1);
    const quillmere_test::AnsweredBox& box = answer.Boxes()[0];
    // The title equals the application name, which GetAppName also reports below.
    EXPECT_EQ(box.title, QStringLiteral("upp_gui_test"));
    EXPECT_EQ(box.text, QStringLiteral("Enter search criteria"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(Upp::GetAppName(), String("upp_gui_test"));
}

// setUrlHandler calls its handler by slot name, so the class needs Q_OBJECT and the moc include at
// the end of the file.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST(LaunchWebBrowser, HandsTheAddressToTheDesktop) {
    UrlCatcher catcher;
    // A scheme of the test's own means the address goes to the catcher and not to a browser; the
    // handler is removed before any ASSERT can return early.
    QDesktopServices::setUrlHandler(QStringLiteral("quillmere-test"), &catcher, "open");
    Upp::LaunchWebBrowser("quillmere-test://example.org/townlands");
    QDesktopServices::unsetUrlHandler(QStringLiteral("quillmere-test"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("quillmere-test://example.org/townlands")));
}

} // namespace

#include "gui_controls_test.moc"
