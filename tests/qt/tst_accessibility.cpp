// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of the program: names, descriptions, roles
// and actions, the text queries a screen reader makes of every text control,
// and the events it hears, read through QAccessible as a platform bridge
// (AT-SPI, UI Automation) reads them.

#include "qt/accessibility/accessibility.h"
#include "qt/accessibility/key_binding.h"
#include "qt/controls/announcement.h"
#include "qt/controls/link_label.h"
#include "qt/controls/number_edit.h"
#include "qt/controls/plain_text_view.h"
#include "qt/forms/main_window.h"
#include "support/modal_boxes.h"
#include "support/program_dialogs.h"
#include "support/test_main.h"
#include "support/wait.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// The notifications a form shows while it lives, with what a screen reader
// speaks of each: its accessible name. (Showing a widget is what sends its
// "shown" event to assistive technology.)
class NotificationRecorder : public QObject
{
public:
    explicit NotificationRecorder(QWidget &form)
    {
        for (QWidget *child : form.findChildren<QWidget *>()) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child);
            if (accessible != nullptr && accessible->role() == QAccessible::Notification)
                child->installEventFilter(this);
        }
    }

    QStringList spoken;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            spoken.append(QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name));
        return false;
    }
};

// Rows of a field's text, for the tests of the text interface.
void addFieldTextRows()
{
    QTest::newRow("capacity 1000") << "capacityEdit"
                                   << "1000";
    QTest::newRow("current 100") << "currentEdit"
                                 << "100";
    QTest::newRow("result 16.00") << "chargeTimeEdit"
                                  << "16.00";
    QTest::newRow("result with a leading blank") << "chargeTimeEdit"
                                                 << " 4.96";
}

// The columns of a table of exact text items: where a query is made, and the
// item it must answer with.
void addTextItemColumns()
{
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("relative"); // -1 before, 0 at, 1 after
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("start"); // -1 with `end`: no such item
    QTest::addColumn<int>("end");
}

// The item of `type` before `offset` (`relative` -1), at it (0) or after it
// (1), as a screen reader asks for it.
QString textItem(QAccessibleTextInterface *text, int offset, QAccessible::TextBoundaryType type, int relative,
                 int *start, int *end)
{
    if (relative < 0)
        return text->textBeforeOffset(offset, type, start, end);
    if (relative > 0)
        return text->textAfterOffset(offset, type, start, end);
    return text->textAtOffset(offset, type, start, end);
}

// The interface answers the query of the current row of a table of
// addTextItemColumns with the row's item.
void compareTextItem(QAccessibleTextInterface *text)
{
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    QFETCH(int, relative);
    QFETCH(QString, item);
    QFETCH(int, start);
    QFETCH(int, end);

    int shownStart = -2;
    int shownEnd = -2;
    const QString shown = textItem(text, offset, boundary, relative, &shownStart, &shownEnd);
    QCOMPARE(shown, item);
    QCOMPARE(shownStart, start);
    QCOMPARE(shownEnd, end);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void mainWindowIsAWindow();
    void controls_data();
    void controls();
    void keyBinding_data();
    void keyBinding();
    void textQueriesAnswer_data();
    void textQueriesAnswer();
    void textItems_data();
    void textItems();
    void attributeRunsCoverTheText_data();
    void attributeRunsCoverTheText();
    void editsThroughTheInterfaceAreTheUsers();
    void editThroughTheInterfaceReturnsBeforeTheBox_data();
    void editThroughTheInterfaceReturnsBeforeTheBox();
    void resultIsToldOnceTypingPauses();
    void linkPressReturnsAtOnce_data();
    void linkPressReturnsAtOnce();
    void referenceNotesAreNamedAndTold();
    void aboutTextIsStaticTextToldWithItsDialog();
    void aboutTextItems_data();
    void aboutTextItems();
    void aboutTextSelectionAndPlaces();
    void wrappedLinesAreLines();

private:
    QLineEdit *edit(const char *name) const { return m_form->findChild<QLineEdit *>(QLatin1String(name)); }

    static inline QtMessageHandler s_forwardMessage = nullptr;

    std::unique_ptr<MainWindow> m_form;
};

void TestAccessibility::initTestCase()
{
    installControlsAccessibility(); // as the program does, before its forms exist
}

void TestAccessibility::init()
{
    m_form = std::make_unique<MainWindow>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), waitDeadline()));
}

// The main window is a window, named by its title (a frame over AT-SPI, where
// clients look for windows), and active as the window system has it.
void TestAccessibility::mainWindowIsAWindow()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Квармель"));
    QCOMPARE(window->parent()->role(), QAccessible::Application);
    QTRY_VERIFY_WITH_TIMEOUT(window->state().active, waitDeadline());
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<QStringList>("pressKeyBindings"); // for a link

    QTest::newRow("capacity") << "capacityEdit" << QAccessible::EditableText << "Ёмкость (mA*ч):"
                              << "Ёмкость батареи в mA*ч (например 170, 1000, 2300...)" << true << QStringList();
    QTest::newRow("current") << "currentEdit" << QAccessible::EditableText << "Ток заряда (mA):"
                             << "Ток заряда в mA (например 100, 250...)" << true << QStringList();
    QTest::newRow("result") << "chargeTimeEdit" << QAccessible::EditableText << "Время заряда (ч):"
                            << "" << true << QStringList();
    QTest::newRow("About link") << "aboutLink" << QAccessible::Link << "О программе..."
                                << "Клавиши Shift+F1" << false << QStringList{";;<Shift>F1"};
    QTest::newRow("reference link") << "referenceLink" << QAccessible::Link << "Доп. инфо..."
                                    << "Клавиша F1" << false << QStringList{";;F1"};
    QTest::newRow("Exit") << "exitButton" << QAccessible::Button << "Выход"
                          << "" << true << QStringList();
}

void TestAccessibility::controls()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    QFETCH(bool, focusable);
    QFETCH(QStringList, pressKeyBindings);

    auto *widget = m_form->findChild<QWidget *>(name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QCOMPARE(accessible->state().focusable, focusable);

    // Reachable from the window through the tree of accessible objects.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QList<QAccessibleInterface *> pending{window};
    bool found = false;
    while (!pending.isEmpty() && !found) {
        QAccessibleInterface *node = pending.takeFirst();
        found = node == accessible;
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
    }
    QVERIFY(found);

    if (role == QAccessible::Link || role == QAccessible::Button) {
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        if (role == QAccessible::Link)
            QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), pressKeyBindings);
    }
    if (role == QAccessible::EditableText) {
        auto *field = qobject_cast<QLineEdit *>(widget);
        QCOMPARE(accessible->text(QAccessible::Value), field->text());
        QCOMPARE(accessible->state().readOnly, field->isReadOnly());
        QCOMPARE(accessible->state().editable, !field->isReadOnly());
        QCOMPARE(accessible->editableTextInterface() != nullptr, !field->isReadOnly());
    }
}

void TestAccessibility::keyBinding_data()
{
    QTest::addColumn<QString>("shortcut"); // as Qt writes it
    QTest::addColumn<QString>("binding");  // as AT-SPI's clients read it

    QTest::newRow("a function key") << "F1"
                                    << ";;F1";
    QTest::newRow("with Shift") << "Shift+F1"
                                << ";;<Shift>F1";
    QTest::newRow("the last function key") << "F35"
                                           << ";;F35";
    QTest::newRow("a letter, lower case") << "Ctrl+Alt+Q"
                                          << ";;<Control><Alt>q";
    QTest::newRow("a digit, every modifier") << "Meta+Shift+Ctrl+Alt+7"
                                             << ";;<Shift><Control><Alt><Super>7";
    QTest::newRow("the first key of two") << "Ctrl+K, Ctrl+C"
                                          << ";;<Control>k";
    QTest::newRow("no key") << ""
                            << "";
    QTest::newRow("a key X names otherwise") << "Esc"
                                             << "";
}

// An action's key binding as GTK writes a menu item's accelerator that has
// no mnemonic: the shortcut, the third of three parts.
void TestAccessibility::keyBinding()
{
    QFETCH(QString, shortcut);
    QFETCH(QString, binding);
    QCOMPARE(shortcutKeyBinding(QKeySequence(shortcut, QKeySequence::PortableText)), binding);
}

void TestAccessibility::textQueriesAnswer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // null: the control's own

    addFieldTextRows();
    QTest::newRow("result 16") << "chargeTimeEdit"
                               << "16";
    QTest::newRow("empty capacity") << "capacityEdit"
                                    << "";
    QTest::newRow("words and blanks") << "currentEdit"
                                      << "  12 34, 5.6.  x";
    QTest::newRow("About text") << "aboutText" << QString();
    QTest::newRow("reference text") << "referenceText" << QString();
}

// Every boundary at every offset, before, at and after, answers with a part
// of the text that matches its offsets (a screen reader asks these of the
// focused control; at the end of the text Qt 6.4's own line edit never
// answered). In the fields, the item at an offset holds it, the item before
// ends and the item after starts beyond it; at the end of the text there is no
// item, and the item before it is the last one. (The dialogs' texts answer
// by Qt's own rules for its text edits.)
void TestAccessibility::textQueriesAnswer()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    const bool field = !text.isNull();
    // Qt's text edits warn where they look before the first character; the
    // warnings are theirs, one per such query, and are not printed here.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(QLatin1String("QTextCursor::setPosition: Position '-")))
                s_forwardMessage(type, context, message);
        });
    s_forwardMessage = previous;
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

    ProgramDialogs dialogs(*m_form);
    dialogs.about.ensurePolished();
    dialogs.reference.ensurePolished();
    QWidget *widget = m_form->findChild<QWidget *>(control);
    for (const QDialog *dialog : {static_cast<QDialog *>(&dialogs.about), static_cast<QDialog *>(&dialogs.reference)}) {
        if (widget == nullptr)
            widget = dialog->findChild<QWidget *>(control);
    }
    QVERIFY(widget != nullptr);
    if (auto *lineEdit = qobject_cast<QLineEdit *>(widget); lineEdit != nullptr && !text.isNull())
        lineEdit->setText(text);
    QAccessibleTextInterface *textInterface = QAccessible::queryAccessibleInterface(widget)->textInterface();
    QVERIFY(textInterface != nullptr);
    const int length = textInterface->characterCount();
    const QString whole = textInterface->text(0, length);
    if (!text.isNull())
        QCOMPARE(whole, text);

    const QAccessible::TextBoundaryType types[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                   QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                   QAccessible::LineBoundary,     QAccessible::NoBoundary};
    for (const QAccessible::TextBoundaryType type : types) {
        for (int offset = 0; offset <= length; ++offset) {
            for (int relative : {-1, 0, 1}) {
                const QString where =
                    QStringLiteral("boundary %1, offset %2, relative %3").arg(type).arg(offset).arg(relative);
                int start = -2;
                int end = -2;
                const QString item = textItem(textInterface, offset, type, relative, &start, &end);
                if (start == -1 && end == -1) {
                    QVERIFY2(item.isEmpty(), qPrintable(where));
                    continue;
                }
                QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(where));
                QCOMPARE(item, whole.mid(start, end - start));
                if (!field)
                    continue;
                if (relative == 0 && offset < length && type != QAccessible::NoBoundary)
                    QVERIFY2(start <= offset && offset < end, qPrintable(where));
                if (relative < 0)
                    QVERIFY2(end <= offset, qPrintable(where));
                if (relative > 0)
                    QVERIFY2(start > offset, qPrintable(where));
            }
        }
    }
    // The end's and the cursor's offsets by convention (-1 and -2).
    if (field) {
        int start = 0;
        int end = 0;
        QCOMPARE(textInterface->textBeforeOffset(-1, QAccessible::CharBoundary, &start, &end), whole.right(1));
        QCOMPARE(textInterface->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), whole);
    }
}

void TestAccessibility::textItems_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    addTextItemColumns();

    // "  12 34, 5.6.  x": words, the blanks and punctuation between them in
    // runs, "5.6" one word; one sentence and one line.
    const QString words = QStringLiteral("  12 34, 5.6.  x");
    constexpr auto word = QAccessible::WordBoundary;
    QTest::newRow("the word at 3") << "currentEdit" << words << word << 3 << 0 << "12" << 2 << 4;
    QTest::newRow("the word before 3: the blanks") << "currentEdit" << words << word << 3 << -1 << "  " << 0 << 2;
    QTest::newRow("the word after 3: a blank") << "currentEdit" << words << word << 3 << 1 << " " << 4 << 5;
    QTest::newRow("the word at 0: the blanks") << "currentEdit" << words << word << 0 << 0 << "  " << 0 << 2;
    QTest::newRow("no word before 0") << "currentEdit" << words << word << 0 << -1 << "" << -1 << -1;
    QTest::newRow("a comma and a blank") << "currentEdit" << words << word << 8 << 0 << ", " << 7 << 9;
    QTest::newRow("a number with its point") << "currentEdit" << words << word << 10 << 0 << "5.6" << 9 << 12;
    QTest::newRow("a point and two blanks") << "currentEdit" << words << word << 13 << 0 << ".  " << 12 << 15;
    QTest::newRow("the last word") << "currentEdit" << words << word << 15 << 0 << "x" << 15 << 16;
    QTest::newRow("no word after the last") << "currentEdit" << words << word << 15 << 1 << "" << -1 << -1;
    QTest::newRow("no word at the end") << "currentEdit" << words << word << 16 << 0 << "" << -1 << -1;
    QTest::newRow("the word before the end") << "currentEdit" << words << word << 16 << -1 << "x" << 15 << 16;
    constexpr auto character = QAccessible::CharBoundary;
    QTest::newRow("the character at 3") << "currentEdit" << words << character << 3 << 0 << "2" << 3 << 4;
    QTest::newRow("the character before 3") << "currentEdit" << words << character << 3 << -1 << "1" << 2 << 3;
    QTest::newRow("the character after 3") << "currentEdit" << words << character << 3 << 1 << " " << 4 << 5;
    QTest::newRow("the character before the end") << "currentEdit" << words << character << 16 << -1 << "x" << 15 << 16;
    QTest::newRow("the sentence at 3") << "currentEdit" << words << QAccessible::SentenceBoundary << 3 << 0 << words
                                       << 0 << 16;
    QTest::newRow("the line at 3") << "currentEdit" << words << QAccessible::LineBoundary << 3 << 0 << words << 0 << 16;
    QTest::newRow("no line before the one")
        << "currentEdit" << words << QAccessible::LineBoundary << 3 << -1 << "" << -1 << -1;
    QTest::newRow("no line after the one")
        << "currentEdit" << words << QAccessible::LineBoundary << 3 << 1 << "" << -1 << -1;
    QTest::newRow("the result's number") << "chargeTimeEdit"
                                         << " 4.96" << word << 1 << 0 << "4.96" << 1 << 5;
    QTest::newRow("the result's leading blank") << "chargeTimeEdit"
                                                << " 4.96" << word << 1 << -1 << " " << 0 << 1;
}

// Exact answers at exact offsets: the item that holds the offset, the one
// before it and the one after it.
void TestAccessibility::textItems()
{
    QFETCH(QString, control);
    QFETCH(QString, text);

    edit(control.toLatin1().constData())->setText(text);
    compareTextItem(QAccessible::queryAccessibleInterface(edit(control.toLatin1().constData()))->textInterface());
}

void TestAccessibility::attributeRunsCoverTheText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    addFieldTextRows();
}

// A screen reader builds the line it speaks from the runs of attributes: each
// offset, the end too, lies in one run over the whole text (an empty run made
// Orca speak "100" for "1000").
void TestAccessibility::attributeRunsCoverTheText()
{
    QFETCH(QString, control);
    QFETCH(QString, text);

    edit(control.toLatin1().constData())->setText(text);
    QAccessibleTextInterface *textInterface =
        QAccessible::queryAccessibleInterface(edit(control.toLatin1().constData()))->textInterface();
    for (int offset = 0; offset <= text.size(); ++offset) {
        int start = -2;
        int end = -2;
        textInterface->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
    }
}

// An assistive technology that edits a field edits it as the user would: the
// result follows, the bound holds, and the result field takes no edit. Each
// edit is made once the call has returned.
void TestAccessibility::editsThroughTheInterfaceAreTheUsers()
{
    QAccessibleEditableTextInterface *current =
        QAccessible::queryAccessibleInterface(edit("currentEdit"))->editableTextInterface();
    const auto edited = [&](const std::function<void()> &call, const QString &text, const QString &result) {
        const QString before = edit("currentEdit")->text();
        call();
        QCOMPARE(edit("currentEdit")->text(), before);
        QTRY_COMPARE_WITH_TIMEOUT(edit("currentEdit")->text(), text, waitDeadline());
        QCOMPARE(edit("chargeTimeEdit")->text(), result);
    };
    edited([&] { current->replaceText(0, 3, QStringLiteral("250")); }, QStringLiteral("250"), QStringLiteral(" 4.96"));
    edited([&] { current->deleteText(2, 3); }, QStringLiteral("25"), QStringLiteral("136.00"));
    edited([&] { current->insertText(2, QStringLiteral("0")); }, QStringLiteral("250"), QStringLiteral(" 4.96"));

    auto *field = static_cast<NumberEdit *>(edit("currentEdit"));
    QSignalSpy refusals(field, &NumberEdit::editRefused);
    current->insertText(0, QString(65536, u'0'));
    QTRY_COMPARE_WITH_TIMEOUT(refusals.size(), 1, waitDeadline());
    QCOMPARE(edit("currentEdit")->text(), QStringLiteral("250"));

    // Offsets that are out of the text when the edit is made make none.
    current->replaceText(2, 4, QStringLiteral("1"));
    current->insertText(1, QStringLiteral("9"));
    QTRY_COMPARE_WITH_TIMEOUT(edit("currentEdit")->text(), QStringLiteral("2950"), waitDeadline());
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral(" 0.35"));

    // The read-only result field offers no edit at all.
    QCOMPARE(QAccessible::queryAccessibleInterface(edit("chargeTimeEdit"))->editableTextInterface(), nullptr);
}

void TestAccessibility::editThroughTheInterfaceReturnsBeforeTheBox_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("the text replaced") << "replace";
    QTest::newRow("a text inserted") << "insert";
    QTest::newRow("a text deleted") << "delete";
}

// An edit through the interface that makes the current zero returns before
// the failure box opens, which a screen reader's call would otherwise wait
// on until the box is closed; the box then comes as for a typed key.
void TestAccessibility::editThroughTheInterfaceReturnsBeforeTheBox()
{
    QFETCH(QString, call);

    QAccessibleEditableTextInterface *current =
        QAccessible::queryAccessibleInterface(edit("currentEdit"))->editableTextInterface();
    if (call == QLatin1String("delete"))
        edit("currentEdit")->setText(QStringLiteral("10"));
    else if (call == QLatin1String("insert"))
        edit("currentEdit")->clear();
    edit("currentEdit")->setFocus(Qt::OtherFocusReason);
    // A box opened within the call is closed, so that the call returns and
    // the test can tell.
    bool boxWithinTheCall = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxWithinTheCall] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxWithinTheCall = true;
            box->close();
        }
    });
    closer.start(10);
    if (call == QLatin1String("replace"))
        current->replaceText(0, 3, QStringLiteral("0"));
    else if (call == QLatin1String("insert"))
        current->insertText(0, QStringLiteral("0"));
    else
        current->deleteText(0, 1);
    closer.stop();
    QVERIFY(!boxWithinTheCall);

    const QList<SeenBox> boxes = answerBoxes([&] {
        QVERIFY(QTest::qWaitFor(
            [&] { return edit("currentEdit")->text() == QLatin1String("0") && !QApplication::activeModalWidget(); },
            waitDeadline()));
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("16"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("currentEdit"), waitDeadline());
}

// A screen reader hears the new charge time once the typing pauses: one
// notification for "2500" typed, none before the pause, and nothing drawn.
// The keys come with the event loop run between them, as typed keys do; the
// pause is made long for the test (the program's is half a second), so that
// even a busy machine types the four keys inside it.
void TestAccessibility::resultIsToldOnceTypingPauses()
{
    auto *announcement = m_form->findChild<Announcement *>();
    QVERIFY(announcement != nullptr);
    QCOMPARE(announcement->delay(), 500); // ms
    announcement->setDelay(3000);
    const NotificationRecorder notifications(*m_form);
    QTest::mouseClick(edit("capacityEdit"), Qt::LeftButton);
    for (const QChar digit : QStringLiteral("2500")) {
        QTest::keyClick(edit("capacityEdit"), digit.toLatin1());
        QCoreApplication::processEvents();
        QCOMPARE(notifications.spoken, QStringList());
    }
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("62.50"));
    QTRY_COMPARE_WITH_TIMEOUT(notifications.spoken, QStringList{QStringLiteral("Время заряда (ч): 62.50")},
                              waitDeadline());

    // An invalid number is told too.
    QTest::keyClick(edit("capacityEdit"), Qt::Key_A);
    QTRY_COMPARE_WITH_TIMEOUT(notifications.spoken.size(), 2, waitDeadline());
    QCOMPARE(notifications.spoken.constLast(), QStringLiteral("Время заряда (ч): -"));

    QCOMPARE(announcement->size(), QSize(0, 0));
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
}

void TestAccessibility::linkPressReturnsAtOnce_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("dialogTitle");
    QTest::newRow("About") << "aboutLink"
                           << "О программе...";
    QTest::newRow("reference notes") << "referenceLink"
                                     << "Дополнительная информация";
}

// Pressing a link through its accessible action is a click, made from the
// event loop: the call returns before the modal dialog opens, not after it
// has closed, so a screen reader's call does not time out.
void TestAccessibility::linkPressReturnsAtOnce()
{
    QFETCH(QString, label);
    QFETCH(QString, dialogTitle);

    const ProgramDialogs dialogs(*m_form);
    auto *link = m_form->findChild<LinkLabel *>(label);
    QSignalSpy clicks(link, &LinkLabel::clicked);
    QString shownTitle;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            shownTitle = dialog->windowTitle();
            dialog->close();
        }
    });
    closer.start(10);

    QAccessible::queryAccessibleInterface(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 0); // not yet: the press waits for the event loop
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 1, waitDeadline());
    QTRY_COMPARE_WITH_TIMEOUT(shownTitle, dialogTitle, waitDeadline());
}

// The reference notes are named for what they hold, and they are the
// dialog's description, which a screen reader reads as the dialog opens.
void TestAccessibility::referenceNotesAreNamedAndTold()
{
    ProgramDialogs dialogs(*m_form);
    dialogs.reference.ensurePolished();
    auto *notes = dialogs.reference.findChild<QTextEdit *>(QStringLiteral("referenceText"));
    QAccessibleInterface *notesAccessible = QAccessible::queryAccessibleInterface(notes);
    QCOMPARE(notesAccessible->text(QAccessible::Name), QStringLiteral("Справка о заряде аккумуляторов"));
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&dialogs.reference);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Дополнительная информация"));
    QCOMPARE(dialog->text(QAccessible::Description), notes->toPlainText());
    QVERIFY(notes->toPlainText().size() > 1000);
}

// The About text is static text on the form, named by its text, which a
// screen reader reads whole as the text takes the focus, and as it reads a
// dialog's labels as the dialog opens; the dialog's description is its
// address, a link that never takes the focus.
void TestAccessibility::aboutTextIsStaticTextToldWithItsDialog()
{
    ProgramDialogs dialogs(*m_form);
    dialogs.about.ensurePolished();
    auto *text = dialogs.about.findChild<PlainTextView *>(QStringLiteral("aboutText"));
    QAccessibleInterface *textAccessible = QAccessible::queryAccessibleInterface(text);
    const QString lines = QStringLiteral("Программа для расчёта \nпродолжительности заряда \nаккумуляторов.\n\n"
                                         "Авторы: команда Tolvik\n2026 г.");
    QCOMPARE(textAccessible->role(), QAccessible::StaticText);
    QCOMPARE(textAccessible->text(QAccessible::Name), lines);
    QCOMPARE(textAccessible->textInterface()->text(0, textAccessible->textInterface()->characterCount()), lines);
    QVERIFY(textAccessible->state().focusable);
    QVERIFY(textAccessible->state().readOnly);
    QVERIFY(!textAccessible->state().editable);
    QCOMPARE(textAccessible->editableTextInterface(), nullptr);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&dialogs.about);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("О программе..."));
    QCOMPARE(dialog->text(QAccessible::Description), QStringLiteral("http://tolvik.example.org/doc/tolvik/"));
}

void TestAccessibility::aboutTextItems_data()
{
    addTextItemColumns();

    constexpr auto line = QAccessible::LineBoundary;
    constexpr auto paragraph = QAccessible::ParagraphBoundary;
    QTest::newRow("the first line, its break with it") << line << 5 << 0 << "Программа для расчёта \n" << 0 << 23;
    QTest::newRow("the line after the first") << line << 5 << 1 << "продолжительности заряда \n" << 23 << 49;
    QTest::newRow("no line before the first") << line << 0 << -1 << "" << -1 << -1;
    QTest::newRow("the empty line") << line << 64 << 0 << "\n" << 64 << 65;
    QTest::newRow("the last line") << line << 90 << 0 << "2026 г." << 88 << 95;
    QTest::newRow("the line before the end") << line << 95 << -1 << "2026 г." << 88 << 95;
    QTest::newRow("no line at the end") << line << 95 << 0 << "" << -1 << -1;
    QTest::newRow("the cursor's line, at the start") << line << -2 << 0 << "Программа для расчёта \n" << 0 << 23;
    QTest::newRow("a paragraph") << paragraph << 30 << 0 << "продолжительности заряда \n" << 23 << 49;
    QTest::newRow("a word") << QAccessible::WordBoundary << 30 << 0 << "продолжительности" << 23 << 40;
    QTest::newRow("a character") << QAccessible::CharBoundary << 91 << 0 << "6" << 91 << 92;
}

// Exact items of the About text as its dialog shows it, where its lines are
// its paragraphs (none is wrapped).
void TestAccessibility::aboutTextItems()
{
    ProgramDialogs dialogs(*m_form);
    dialogs.about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogs.about, waitDeadline()));
    compareTextItem(
        QAccessible::queryAccessibleInterface(dialogs.about.findChild<PlainTextView *>(QStringLiteral("aboutText")))
            ->textInterface());
}

// A client selects in the About text as the mouse does, and Ctrl+C then
// copies what it selected; where each character is drawn, and the character
// at a point, agree with the view.
void TestAccessibility::aboutTextSelectionAndPlaces()
{
    ProgramDialogs dialogs(*m_form);
    dialogs.about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogs.about, waitDeadline()));
    auto *view = dialogs.about.findChild<PlainTextView *>(QStringLiteral("aboutText"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(view)->textInterface();

    text->setSelection(0, 23, 40);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 23);
    QCOMPARE(end, 40);
    QCOMPARE(text->cursorPosition(), 40);
    view->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("продолжительности"));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(7);
    QCOMPARE(text->cursorPosition(), 7);
    QVERIFY(!view->textCursor().hasSelection());
    text->setSelection(0, 5, 200); // past the end: nothing selected
    QCOMPARE(text->selectionCount(), 0);

    const QRect viewOnScreen(view->mapToGlobal(QPoint(0, 0)), view->size());
    const QRect first = text->characterRect(0);
    const QRect below = text->characterRect(23); // the first of the second line
    QVERIFY2(viewOnScreen.contains(first), qPrintable(QStringLiteral("%1,%2").arg(first.x()).arg(first.y())));
    QVERIFY(first.width() > 0);
    QCOMPARE(below.left(), first.left());
    QVERIFY(below.top() >= first.bottom());
    QCOMPARE(text->offsetAtPoint(first.center()), 0);
    QCOMPARE(text->offsetAtPoint(below.center()), 23);
    QCOMPARE(text->characterRect(95), QRect()); // the end holds no character
}

// In a view too narrow for its paragraphs, the lines are the lines it shows:
// every paragraph wraps into several, and the lines, in order, are the text.
void TestAccessibility::wrappedLinesAreLines()
{
    PlainTextView view;
    view.setFlat(true);
    view.setReadOnly(true);
    view.setPlainText(QStringLiteral("один два три четыре пять шесть\nсемь восемь девять десять"));
    view.resize(view.fontMetrics().horizontalAdvance(QStringLiteral("восемь девять")), 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, waitDeadline()));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    const QString whole = text->text(0, text->characterCount());
    QStringList lines;
    int start = 0;
    int end = 0;
    for (int offset = 0; offset < whole.size(); offset = end) {
        lines.append(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end));
        QCOMPARE(start, offset);
    }
    QCOMPARE(lines.join(QString()), whole);
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join(u'|')));
    QCOMPARE(text->textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end),
             QStringLiteral("один два три четыре пять шесть\n"));
}

TOLVIK_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
