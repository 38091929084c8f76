// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of the program: names, descriptions, roles
// and actions, the text queries a screen reader makes of every text control,
// and the events it hears, read through QAccessible as a platform bridge
// (AT-SPI, UI Automation) reads them.

#include "support/test_main.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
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

// The two dialogs in the globals the main window's links show, as the program
// has them, for the length of one test.
struct ProgramDialogs
{
    TForm2 about;
    TForm3 reference;

    ProgramDialogs()
    {
        Form2 = &about;
        Form3 = &reference;
    }
    ~ProgramDialogs()
    {
        Form2 = nullptr;
        Form3 = nullptr;
    }
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void controls_data();
    void controls();
    void textQueriesAnswer_data();
    void textQueriesAnswer();
    void attributeRunsCoverTheText_data();
    void attributeRunsCoverTheText();
    void editsThroughTheInterfaceAreTheUsers();
    void resultIsToldOnceTypingPauses();
    void linkPressReturnsAtOnce_data();
    void linkPressReturnsAtOnce();

private:
    QLineEdit *edit(const char *name) const { return m_form->findChild<QLineEdit *>(QLatin1String(name)); }

    static inline QtMessageHandler s_forwardMessage = nullptr;

    std::unique_ptr<TForm1> m_form;
};

void TestAccessibility::initTestCase()
{
    installControlsAccessibility(); // as the program does, before its forms exist
}

void TestAccessibility::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("focusable");

    QTest::newRow("capacity") << "Edit1" << QAccessible::EditableText << "Ёмкость (mA*ч):"
                              << "Ёмкость батареи в mA*ч (например 170, 1000, 2300...)" << true;
    QTest::newRow("current") << "Edit2" << QAccessible::EditableText << "Ток заряда (mA):"
                             << "Ток заряда в mA (например 100, 250...)" << true;
    QTest::newRow("result") << "Edit3" << QAccessible::EditableText << "Время заряда (ч):"
                            << "" << true;
    QTest::newRow("About link") << "Label4" << QAccessible::Link << "О программе..."
                                << "Клавиши Shift+F1" << false;
    QTest::newRow("reference link") << "Label5" << QAccessible::Link << "Доп. инфо..."
                                    << "Клавиша F1" << false;
    QTest::newRow("Exit") << "Button1" << QAccessible::Button << "Выход"
                          << "" << true;
}

void TestAccessibility::controls()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    QFETCH(bool, focusable);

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

    if (role == QAccessible::Link || role == QAccessible::Button)
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    if (role == QAccessible::EditableText) {
        auto *field = qobject_cast<QLineEdit *>(widget);
        QCOMPARE(accessible->text(QAccessible::Value), field->text());
        QCOMPARE(accessible->state().readOnly, field->isReadOnly());
        QCOMPARE(accessible->state().editable, !field->isReadOnly());
        QCOMPARE(accessible->editableTextInterface() != nullptr, !field->isReadOnly());
    }
}

void TestAccessibility::textQueriesAnswer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // null: the control's own

    QTest::newRow("capacity 1000") << "Edit1"
                                   << "1000";
    QTest::newRow("current 100") << "Edit2"
                                 << "100";
    QTest::newRow("result 16") << "Edit3"
                               << "16";
    QTest::newRow("result 16.00") << "Edit3"
                                  << "16.00";
    QTest::newRow("result with a leading blank") << "Edit3"
                                                 << " 4.96";
    QTest::newRow("empty capacity") << "Edit1"
                                    << "";
    QTest::newRow("words and blanks") << "Edit2"
                                      << "  12 34, 5.6.  x";
    QTest::newRow("About text") << "Memo1" << QString();
    QTest::newRow("reference text") << "RichEdit1" << QString();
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

    ProgramDialogs dialogs;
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
                const QString item = relative < 0   ? textInterface->textBeforeOffset(offset, type, &start, &end)
                                     : relative > 0 ? textInterface->textAfterOffset(offset, type, &start, &end)
                                                    : textInterface->textAtOffset(offset, type, &start, &end);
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

void TestAccessibility::attributeRunsCoverTheText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("capacity 1000") << "Edit1"
                                   << "1000";
    QTest::newRow("current 100") << "Edit2"
                                 << "100";
    QTest::newRow("result 16.00") << "Edit3"
                                  << "16.00";
    QTest::newRow("result with a leading blank") << "Edit3"
                                                 << " 4.96";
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
// result follows, the bound holds, and the result field takes no edit.
void TestAccessibility::editsThroughTheInterfaceAreTheUsers()
{
    QAccessibleEditableTextInterface *current =
        QAccessible::queryAccessibleInterface(edit("Edit2"))->editableTextInterface();
    current->replaceText(0, 3, QStringLiteral("250"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("250"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral(" 4.96"));
    current->deleteText(2, 3);
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("136.00"));
    current->insertText(2, QStringLiteral("0"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral(" 4.96"));

    auto *field = static_cast<TEdit *>(edit("Edit2"));
    QSignalSpy refusals(field, &TEdit::editRefused);
    current->insertText(0, QString(TEdit::MaxTextLength, u'0'));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("250"));
    QCOMPARE(refusals.size(), 1);

    QCOMPARE(QAccessible::queryAccessibleInterface(edit("Edit3"))->editableTextInterface(), nullptr);
    QCOMPARE(edit("Edit3")->text(), QStringLiteral(" 4.96"));
}

// A screen reader hears the new charge time once the typing pauses: one
// notification for "2500" typed, none before the pause, and nothing drawn.
void TestAccessibility::resultIsToldOnceTypingPauses()
{
    const NotificationRecorder notifications(*m_form);
    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    QElapsedTimer typing;
    typing.start();
    QTest::keyClicks(edit("Edit1"), QStringLiteral("2500"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("62.50"));
    // Only if the machine was too busy to type four keys inside the delay can
    // a notification have come already.
    if (typing.elapsed() < TAnnouncement::Delay)
        QCOMPARE(notifications.spoken, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(notifications.spoken, QStringList{QStringLiteral("Время заряда (ч): 62.50")}, 10000);

    // An invalid number is told too.
    QTest::keyClick(edit("Edit1"), Qt::Key_A);
    QTRY_COMPARE_WITH_TIMEOUT(notifications.spoken.size(), 2, 10000);
    QCOMPARE(notifications.spoken.constLast(), QStringLiteral("Время заряда (ч): -"));

    auto *announcement = m_form->findChild<TAnnouncement *>();
    QVERIFY(announcement != nullptr);
    QCOMPARE(announcement->size(), QSize(0, 0));
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
}

void TestAccessibility::linkPressReturnsAtOnce_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("dialogTitle");
    QTest::newRow("About") << "Label4"
                           << "О программе...";
    QTest::newRow("reference notes") << "Label5"
                                     << "Дополнительная информация";
}

// Pressing a link through its accessible action is a click, made from the
// event loop: the call returns before the modal dialog opens, not after it
// has closed, so a screen reader's call does not time out.
void TestAccessibility::linkPressReturnsAtOnce()
{
    QFETCH(QString, label);
    QFETCH(QString, dialogTitle);

    const ProgramDialogs dialogs;
    auto *link = m_form->findChild<TLabel *>(label);
    QSignalSpy clicks(link, &TLabel::clicked);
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
    QTRY_COMPARE_WITH_TIMEOUT(clicks.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shownTitle, dialogTitle, 10000);
}

TOLVIK_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
