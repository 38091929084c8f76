// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven by real key and mouse events, as a user would.

#include "res/tolvik.xpm"
#include "support/modal_boxes.h"
#include "support/test_main.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/controls.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// The two dialogs in the globals the main window's links show, as the program
// has them, for the length of one test.
struct ProgramDialogs
{
    // As members, the dialogs are built before the constructor body runs and destroyed after the
    // destructor body has run, so the globals point at them just while both exist.
    TForm2 about;
    TForm3 reference;

    ProgramDialogs()
    {
        // From here the main window's links and its F1 keys find a dialog to show. The object must
        // therefore outlive the click or key that opens one, which the tests ensure by declaring
        // it first.
        Form2 = &about;
        Form3 = &reference;
    }
    ~ProgramDialogs()
    {
        // Back to null, the state linkLabelsWithoutDialogsDoNothing checks before it starts.
        // Without this the globals would keep pointing at destroyed dialogs for the tests that
        // follow.
        Form2 = nullptr;
        Form3 = nullptr;
    }
};

// Key events in turn: press or release, and whether marked as a repeat.
using KeyEvents = QList<std::pair<QEvent::Type, bool>>;

// The whole text of the box for a non-zero capacity over a zero current, of either sign: 1000 / 0
// and -5 / 0 both give this one.
const QString ZeroDivideText = QStringLiteral("Floating point division by zero.");
// The text for 0 / 0, which floating-point arithmetic counts as an invalid operation and not as a
// division by zero.
const QString InvalidOperationText = QStringLiteral("Invalid floating point operation.");

} // namespace

// QtTest runs each private slot as a test, except init, cleanup and the slots ending in _data,
// which supply the rows of the test they are named after. init and cleanup run around every row,
// so no row sees a field changed by another.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startState();
    void focusFrameAtStart();
    void layout_data();
    void layout();
    void labelsAreNotClipped();
    void windowIsFixedWithoutMaximise();
    void hintsOnInputFieldsOnly();
    void contextMenuInRussian();
    void linksReadableOnAnyPalette_data();
    void linksReadableOnAnyPalette();

    void typingComputesAtEveryKeystroke();
    void edits_data();
    void edits();
    void programmaticTextDoesNotCompute();
    void pastes_data();
    void pastes();
    void typingAtTheBound();

    void zeroCurrentReportsAndKeepsResult_data();
    void zeroCurrentReportsAndKeepsResult();
    void capacityEditsWithZeroCurrent();

    void tabCycle();
    void clickSelectsAll();
    void resultFieldTakesFocusByClickAndArrow();
    void resultFieldCanBeCopied();
    void enterAndEscapeDoNothingInEdits();
    void closing_data();
    void closing();
    void enterOnAButton_data();
    void enterOnAButton();
    void linkLabelsOpenDialogsModally_data();
    void linkLabelsOpenDialogsModally();
    void linkLabelsWithoutDialogsDoNothing();
    void keysOpenDialogs_data();
    void keysOpenDialogs();

private:
    // Finds a control by its object name. A wrong name or type ends the whole test program with
    // the name in the message, so callers may use the result without a null check. The form keeps
    // ownership, and the pointer is good until cleanup.
    template <class T = QWidget> T *control(const char *name) const
    {
        T *widget = m_form->findChild<T *>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    // Keys go to whichever widget has the focus, not to a named field, so a test first has to put
    // the focus there, usually by clickInto. On an input field that click also selects the text,
    // and the first key typed replaces it.
    void type(const QString &keys) const { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // Clicks the widget's centre unless a point is given. QPoint(0, 0) counts as null and so means
    // the centre too; the exact top left corner cannot be asked for.
    void clickInto(QWidget *widget, QPoint at = {}) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    }

    // Made anew by init for every row and destroyed by cleanup.
    std::unique_ptr<TForm1> m_form;
};

void TestMainWindow::init()
{
    // The clipboard outlives the form, so a text left there by an earlier row could reach this
    // one. The rows of edits that give no clipboard text rely on its being empty.
    QGuiApplication::clipboard()->clear();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Focus and key handling need an active window, and activation comes from the window system
    // some time after show(). Without the wait QApplication::focusWidget() could still be null
    // when the first key is sent.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestMainWindow::cleanup()
{
    m_form.reset();
}

void TestMainWindow::startState()
{
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("1000"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("100"));
    // A calculation on the same 1000 and 100 gives "16.00", as the undo row of edits shows. The
    // missing decimals are what tells the initial text from a computed one.
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("16")); // no calculation before the first edit
    QCOMPARE(QApplication::focusWidget(), control("Button1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Квармель"));
    // The window icon in every size it is drawn in, so that a taskbar at any
    // scale takes a sharp one; at 32 px, the program's own drawing.
    const QList<QSize> sizes = m_form->windowIcon().availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    // QImage comparison also compares the pixel format, so the drawing is converted to the format
    // expected of the icon's pixmap before the two are compared.
    QCOMPARE(m_form->windowIcon().pixmap(32, 32).toImage(),
             QImage(tolvik_xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The focused Exit button is drawn with its focus frame from the start, not
// only after a first Tab: it looks different from the same button unfocused.
void TestMainWindow::focusFrameAtStart()
{
    QWidget *exit = control("Button1");
    QVERIFY(exit->hasFocus());
    // The same button is grabbed twice, with the focus and without it. Its text and size stay the
    // same, so what differs between the pictures comes from the focus.
    const QImage focused = exit->grab().toImage();
    clickInto(edit("Edit1"));
    QVERIFY(!exit->hasFocus());
    QVERIFY(exit->grab().toImage() != focused);
}

// Geometry is relative to the parent named in the last column. Panel1 lies at (0, 0) of the form,
// so the positions of its children are window positions as well, which the tests that click
// through windowHandle() depend on.
void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parent");

    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 124, 241) << QString() << "TForm1";
    QTest::newRow("Label1") << "Label1" << QRect(16, 16, 80, 13) << "Ёмкость (mA*ч):"
                            << "Panel1";
    QTest::newRow("Edit1") << "Edit1" << QRect(17, 32, 90, 21) << "1000"
                           << "TForm1";
    QTest::newRow("Label2") << "Label2" << QRect(16, 64, 85, 13) << "Ток заряда (mA):"
                            << "Panel1";
    QTest::newRow("Edit2") << "Edit2" << QRect(17, 80, 90, 21) << "100"
                           << "TForm1";
    QTest::newRow("Label3") << "Label3" << QRect(16, 112, 89, 13) << "Время заряда (ч):"
                            << "Panel1";
    QTest::newRow("Edit3") << "Edit3" << QRect(17, 128, 90, 21) << "16"
                           << "Panel1";
    QTest::newRow("Label4") << "Label4" << QRect(25, 160, 77, 13) << "О программе..."
                            << "Panel1";
    QTest::newRow("Label5") << "Label5" << QRect(32, 176, 62, 13) << "Доп. инфо..."
                            << "Panel1";
    QTest::newRow("Button1") << "Button1" << QRect(24, 200, 75, 25) << "Выход"
                             << "Panel1";
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, parent);

    QWidget *widget = control(name.toLatin1().constData());
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Read as a property so that labels, fields and the button go through one check. A widget
    // without such a property gives an empty string, which is what the Panel1 row expects.
    QCOMPARE(widget->property("text").toString(), text);
    QVERIFY(widget->isVisible());
}

// The forms' font is mapped to one with Cyrillic glyphs and widths that fit.
void TestMainWindow::labelsAreNotClipped()
{
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        const auto *label = control<QLabel>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        QVERIFY2(label->fontMetrics().height() <= label->height(), name);
    }
    const auto *button = control<QPushButton>("Button1");
    // The 8 pixels leave room for the button's frame and padding: of its 75 pixels the text must
    // take fewer than 67.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
    // Results up to the ten thousands fit the result field with its margins.
    QVERIFY(edit("Edit3")->fontMetrics().horizontalAdvance(QStringLiteral("61000.00")) < edit("Edit3")->width() - 8);

    const auto *link = control<QLabel>("Label4");
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(control<QLabel>("Label5")->cursor().shape(), Qt::PointingHandCursor);
    // The forms' own font where the system has it (Windows), else the one the
    // program carries.
    const QString formsFont = QStringLiteral("MS Sans Serif");
    // QFontInfo gives the font really used, while QFont would give back the family asked for even
    // where the system had replaced it.
    QCOMPARE(QFontInfo(link->font()).family(),
             QFontDatabase::hasFamily(formsFont) ? formsFont : QStringLiteral("FreeSans"));
}

void TestMainWindow::windowIsFixedWithoutMaximise()
{
    QCOMPARE(m_form->size(), QSize(124, 241));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window; the size
    // alone would not.
    QCOMPARE(m_form->minimumSize(), QSize(124, 241));
    QCOMPARE(m_form->maximumSize(), QSize(124, 241));
    QCOMPARE(m_form->pos(), QPoint(480, 280));
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void TestMainWindow::hintsOnInputFieldsOnly()
{
    QCOMPARE(edit("Edit1")->toolTip(), QStringLiteral("Ёмкость батареи в mA*ч (например 170, 1000, 2300...)"));
    QCOMPARE(edit("Edit2")->toolTip(), QStringLiteral("Ток заряда в mA (например 100, 250...)"));
    const QList<QWidget *> widgets = m_form->findChildren<QWidget *>();
    // Goes over every widget below the form, including ones Qt creates inside the controls, so a
    // hint set on a parent such as Panel1 would be noticed too.
    for (const QWidget *widget : widgets) {
        if (widget->objectName() != QLatin1String("Edit1") && widget->objectName() != QLatin1String("Edit2"))
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
}

// Qt's own texts are Russian too: the context menu of the capacity field,
// opened by a right click through the window system.
void TestMainWindow::contextMenuInRussian()
{
    QLineEdit *capacity = edit("Edit1");
    // The click is given in window coordinates. The field's geometry can be used unchanged because
    // Edit1 is a direct child of the form.
    QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, capacity->geometry().center());
    // The menu comes up through the event loop, so it is waited for.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // An action's text may hold a mnemonic mark and, after a tab, its shortcut:
        // "&Вставить\tCtrl+V" becomes "Вставить". The shortcut has to go, since its Latin letters
        // would fail the last check below.
        if (!action->isSeparator())
            entries.append(action->text().remove(u'&').section(u'\t', 0, 0));
    }
    // Closed before the checks, because a failing check returns at once and would leave the popup
    // open.
    menu->close();
    // Qt's standard menu of an editable line: undo, redo, cut, copy, paste, delete and select all,
    // with the separators left out.
    QCOMPARE(entries.size(), 7);
    QVERIFY2(entries.contains(QStringLiteral("Вставить")), qPrintable(entries.join(u',')));
    QVERIFY2(entries.contains(QStringLiteral("Копировать")), qPrintable(entries.join(u',')));
    for (const QString &entry : std::as_const(entries)) {
        QVERIFY2(!entry.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(entry));
    }
}

// A palette change while the program runs: on a dark window background the
// links take the palette's link colour where that reads (4.5:1 or better),
// else a lighter blue that does; back on the light palette, pure blue again.
void TestMainWindow::linksReadableOnAnyPalette_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("paletteLink");
    QTest::addColumn<QColor>("expected"); // invalid: any readable colour

    // By the WCAG formula this light blue on #323232 has a contrast of about 6:1, above 4.5:1, so
    // exactly this colour is expected.
    QTest::newRow("dark, readable link colour")
        << QColor(0x32, 0x32, 0x32) << QColor(0x8a, 0xb4, 0xf8) << QColor(0x8a, 0xb4, 0xf8);
    // Navy on the same background has about 1.2:1. No exact replacement is prescribed: an invalid
    // QColor in the last column makes the test ask just for a readable colour in which blue is the
    // strongest part.
    QTest::newRow("dark, unreadable link colour: a lighter blue")
        << QColor(0x32, 0x32, 0x32) << QColor(0x00, 0x00, 0x80) << QColor();
    // Pure blue on #606060 has about 1.4:1, so a palette whose own link colour is pure blue needs
    // a replacement as well.
    QTest::newRow("mid grey, where pure blue fails") << QColor(0x60, 0x60, 0x60) << QColor(Qt::blue) << QColor();
}

void TestMainWindow::linksReadableOnAnyPalette()
{
    QFETCH(QColor, background);
    QFETCH(QColor, paletteLink);
    QFETCH(QColor, expected);

    const QPalette light = QApplication::palette();
    // The palette belongs to the application and outlives the form. The guard puts it back even
    // when a check fails and returns early, so later tests, which expect pure blue links, are not
    // affected.
    const auto restoreLight = qScopeGuard([&] { QApplication::setPalette(light); });
    QPalette changed = light;
    changed.setColor(QPalette::Window, background);
    changed.setColor(QPalette::Link, paletteLink);
    QApplication::setPalette(changed);
    // Waits until the label has the new background; read sooner, its text colour could still be
    // the one chosen for the old palette.
    QTRY_COMPARE(control("Label4")->palette().color(QPalette::Active, QPalette::Window), background);
    for (const char *name : {"Label4", "Label5"}) {
        const QPalette shown = control(name)->palette();
        const QColor text = shown.color(QPalette::Active, QPalette::WindowText);
        QCOMPARE(shown.color(QPalette::Active, QPalette::Window), background);
        QVERIFY2(contrastRatio(text, background) >= 4.5, qPrintable(text.name()));
        // The links keep their colour when the window loses activation, so both colour groups must
        // hold the same one.
        QCOMPARE(shown.color(QPalette::Inactive, QPalette::WindowText), text);
        if (expected.isValid())
            QCOMPARE(text, expected);
        else
            QVERIFY2(text.blue() > text.red() && text.blue() > text.green(), qPrintable(text.name()));
    }
    // Set here as well as in the guard, because the way back to pure blue is part of the test and
    // has to happen before the checks below.
    QApplication::setPalette(light);
    QTRY_COMPARE(control("Label4")->palette().color(QPalette::Active, QPalette::Window), light.color(QPalette::Window));
    for (const char *name : {"Label4", "Label5"})
        QCOMPARE(control(name)->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
}

// The results fit r + 0.06 * r * r, where r is capacity / current, with two decimals and padded on
// the left to five characters. With a capacity of 1000, a current of 2 gives r = 500 and 500 +
// 15000 = 15500.00; 25 gives r = 40 and 136.00; 250 gives r = 4 and " 4.96".
void TestMainWindow::typingComputesAtEveryKeystroke()
{
    clickInto(edit("Edit2"));
    // The click selected the whole text, so one Delete empties the field. An empty field is no
    // number and gives "-", not an error box.
    key(Qt::Key_Delete);
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-"));
    type(QStringLiteral("2"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("15500.00"));
    type(QStringLiteral("5"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("136.00"));
    type(QStringLiteral("0"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral(" 4.96"));
}

// Every kind of user edit of either field recomputes.
void TestMainWindow::edits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("result");

    using Keys = QList<QKeyCombination>;
    const QKeyCombination paste(Qt::ControlModifier, Qt::Key_V);
    const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
    const QKeyCombination redo(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);

    QTest::newRow("capacity deleted") << "Edit1" << QString() << Keys{Qt::Key_Delete} << ""
                                      << "-";
    QTest::newRow("current deleted") << "Edit2" << QString() << Keys{Qt::Key_Backspace} << ""
                                     << "-";
    // End drops the selection made by the click, so Backspace takes one character and not all:
    // "1000" becomes "100", and 100 / 100 gives 1 + 0.06 = 1.06.
    QTest::newRow("backspace at the end") << "Edit1" << QString() << Keys{Qt::Key_End, Qt::Key_Backspace} << "100"
                                          << " 1.06";
    // "000" is a valid number, zero. A zero capacity over a current of 100 simply gives 0.00; it
    // is an error just when the current is zero too.
    QTest::newRow("delete at the start") << "Edit1" << QString() << Keys{Qt::Key_Home, Qt::Key_Delete} << "000"
                                         << " 0.00";
    QTest::newRow("paste replaces selection") << "Edit2"
                                              << "250" << Keys{paste} << "250"
                                              << " 4.96";
    // A leading blank is accepted and stays in the field: 2300 / 100 = 23, and 23 + 31.74 = 54.74.
    // Compare the trailing blank in the last row, which makes the text invalid.
    QTest::newRow("paste with leading blank") << "Edit1"
                                              << " 2300" << Keys{paste} << " 2300"
                                              << "54.74";
    // The field takes these digits as they are, but the calculation does not read them as a
    // number.
    QTest::newRow("paste non-ASCII digits") << "Edit2"
                                            << "١٠٠" << Keys{paste} << "١٠٠"
                                            << "-";
    QTest::newRow("cut all") << "Edit1" << QString() << Keys{QKeyCombination(Qt::ControlModifier, Qt::Key_X)} << ""
                             << "-";
    // The 0 makes the current 1000, and undo brings 100 back. The result is "16.00" and not the
    // initial "16", which shows that undo itself computed.
    QTest::newRow("type then undo") << "Edit2" << QString() << Keys{Qt::Key_End, Qt::Key_0, undo} << "100"
                                    << "16.00";
    QTest::newRow("undo then redo") << "Edit2" << QString() << Keys{Qt::Key_End, Qt::Key_0, undo, redo} << "1000"
                                    << " 1.06";
    // The sign is accepted and the formula simply followed: -1000 / 100 = -10, and -10 + 0.06 *
    // 100 = -4.00.
    QTest::newRow("negative capacity") << "Edit1" << QString() << Keys{Qt::Key_Home, Qt::Key_Minus} << "-1000"
                                       << "-4.00";
    QTest::newRow("trailing blank") << "Edit1" << QString() << Keys{Qt::Key_End, Qt::Key_Space} << "1000 "
                                    << "-";
}

void TestMainWindow::edits()
{
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, fieldText);
    QFETCH(QString, result);

    // A null text means the row needs no clipboard, which then stays empty as init left it.
    if (!clipboard.isNull())
        QGuiApplication::clipboard()->setText(clipboard);
    QLineEdit *target = edit(field.toLatin1().constData());
    // Selects the whole text. The rows are written for this: Delete, Backspace, cut and paste act
    // on all of it, while Home or End as the first key drops the selection.
    clickInto(target);
    const QList<SeenBox> boxes = answerBoxes([&] {
        for (const QKeyCombination combination : keys)
            key(combination.key(), combination.keyboardModifiers());
    });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(target->text(), fieldText);
    QCOMPARE(edit("Edit3")->text(), result);
}

// Setting a field's text from code is no user edit: nothing is computed.
void TestMainWindow::programmaticTextDoesNotCompute()
{
    // Both values would show if they were computed: 2300 over 100 gives 54.74, and 2300 over 0
    // brings up an error box.
    edit("Edit1")->setText(QStringLiteral("2300"));
    edit("Edit2")->setText(QStringLiteral("0"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("16"));
}

// Pastes against the fields' bound and their single line: up to the bound a
// text is taken whole and computed (Qt's default limit of 32767 would cut it);
// past it the paste is refused whole, with the beep Qt signals by
// inputRejected, and nothing is computed; a line break ends what is pasted.
void TestMainWindow::pastes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("replaceAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("refused");

    const int bound = TEdit::MaxTextLength;
    // Exactly as long as the bound: bound - 3 zeros and the three digits of 250. The leading zeros
    // do not change the value, so the result is that of 1000 / 250.
    const QString fullCurrent = QString(bound - 3, u'0') + QStringLiteral("250");
    QTest::newRow("up to the bound: taken and computed")
        << "Edit2" << true << fullCurrent << fullCurrent << " 4.96" << false;
    // bound - 2 zeros and three digits make bound + 1 characters. The field keeps its 100, and the
    // result stays the uncomputed "16".
    QTest::newRow("one past the bound: refused whole")
        << "Edit2" << true << QString(bound - 2, u'0') + QStringLiteral("250") << "100"
        << "16" << true;
    // The pasted text alone would fit, but it is added to the "1000" already there: 4 + bound - 3
    // = bound + 1. The bound applies to the resulting text, not to the pasted part.
    QTest::newRow("one past the bound with the field's text: refused")
        << "Edit1" << false << QString(bound - 3, u'0') << "1000"
        << "16" << true;
    QTest::newRow("CR LF at the end: the first line") << "Edit2" << true << "250\r\n"
                                                      << "250"
                                                      << " 4.96" << false;
    QTest::newRow("LF, then more: the first line") << "Edit1" << true << "2300\nabc"
                                                   << "2300"
                                                   << "54.74" << false;
    // Of "0\r9" just the "0" is taken, behind the "100" in the field. That makes 1000, and 1000 /
    // 1000 gives 1.06.
    QTest::newRow("CR inside, pasted at the end: the first line") << "Edit2" << false << "0\r9"
                                                                  << "1000"
                                                                  << " 1.06" << false;
}

void TestMainWindow::pastes()
{
    QFETCH(QString, field);
    QFETCH(bool, replaceAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, fieldText);
    QFETCH(QString, result);
    QFETCH(bool, refused);

    QLineEdit *target = edit(field.toLatin1().constData());
    QSignalSpy rejections(target, &QLineEdit::inputRejected);
    QGuiApplication::clipboard()->setText(clipboard);
    clickInto(target);
    // Without End the text selected by the click would be replaced. With it the paste is added at
    // the end, and the old text counts towards the bound.
    if (!replaceAll)
        key(Qt::Key_End);
    const QList<SeenBox> boxes = answerBoxes([&] { key(Qt::Key_V, Qt::ControlModifier); });
    QVERIFY(boxes.isEmpty());
    // Sizes are compared first, so that a cut or lengthened text fails with two numbers and not
    // with two texts as long as the bound.
    QCOMPARE(target->text().size(), fieldText.size());
    QCOMPARE(target->text(), fieldText);
    QCOMPARE(edit("Edit3")->text(), result);
    QCOMPARE(rejections.size(), refused ? 1 : 0);
}

// A full field takes no more keys, and the keys that do not lengthen it work.
void TestMainWindow::typingAtTheBound()
{
    const QString full = QString(TEdit::MaxTextLength - 3, u'0') + QStringLiteral("250");
    QGuiApplication::clipboard()->setText(full);
    clickInto(edit("Edit2"));
    // The field's 100 is selected and replaced, so the pasted text fills the field exactly and is
    // not refused.
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit("Edit2")->text(), full);
    QSignalSpy refusals(control<TEdit>("Edit2"), &TEdit::editRefused); // one beep each
    type(QStringLiteral("5"));
    QCOMPARE(edit("Edit2")->text(), full);
    QCOMPARE(refusals.size(), 1);
    key(Qt::Key_Backspace);
    // Without its last character the text still reads as a number, 25, so the result is 40 + 96 =
    // 136.00. This also leaves room for exactly one more character.
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("136.00")); // "...25"
    type(QStringLiteral("0"));
    QCOMPARE(edit("Edit2")->text(), full);
    QCOMPARE(edit("Edit3")->text(), QStringLiteral(" 4.96"));
}

// The capacity is the dividend and the current is always zero, so the capacity alone decides which
// error is reported.
void TestMainWindow::zeroCurrentReportsAndKeepsResult_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("message");

    QTest::newRow("division by zero") << "1000" << ZeroDivideText;
    QTest::newRow("negative capacity: division by zero") << "-5" << ZeroDivideText;
    QTest::newRow("both zero: invalid operation") << "0" << InvalidOperationText;
}

void TestMainWindow::zeroCurrentReportsAndKeepsResult()
{
    QFETCH(QString, capacity);
    QFETCH(QString, message);

    clickInto(edit("Edit1"));
    type(capacity);
    clickInto(edit("Edit2"));
    // Typing 5 and deleting it empties the current and brings the result to "-". The result is
    // then known before the zero is typed, and a change made by the failed calculation would be
    // seen.
    type(QStringLiteral("5"));
    key(Qt::Key_Backspace);
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-"));
    const QList<SeenBox> boxes = answerBoxes([&] { type(QStringLiteral("0")); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].title, QStringLiteral("Квармель"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes[0].modality, Qt::ApplicationModal);

    // The result keeps its text, the focus is back where the user typed, and
    // the next keystroke computes normally.
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("0"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-"));
    // The window system hands activation back some time after the box closes, so the focus is
    // waited for and not read at once.
    QTRY_COMPARE(QApplication::focusWidget(), edit("Edit2"));
    QCOMPARE(QApplication::activeWindow(), m_form.get());
    // Entering a field by Tab selects its text; coming back from the box must not, or the next
    // digit would replace the 0 and not join it.
    QVERIFY(!edit("Edit2")->hasSelectedText());
    key(Qt::Key_Home);
    type(QStringLiteral("1"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("10"));
    // The current is 10 now. For a capacity of 1000 that gives 100 + 600 = 700.00; the other two
    // rows give numbers as well, so one check serves all three.
    QVERIFY(edit("Edit3")->text() != QLatin1String("-"));
}

// With a zero current, every capacity edit that leaves a valid number shows
// one box; an invalid capacity shows "-" and no box.
void TestMainWindow::capacityEditsWithZeroCurrent()
{
    clickInto(edit("Edit2"));
    QCOMPARE(answerBoxes([&] { type(QStringLiteral("0")); }).size(), 1);
    // The calculation failed, so the result still has its initial text.
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("16"));

    clickInto(edit("Edit1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2300"));
    const QList<QKeyCombination> validEdits = {
        Qt::Key_5,                                       // "5"
        Qt::Key_0,                                       // "50"
        Qt::Key_Backspace,                               // "5"
        QKeyCombination(Qt::ControlModifier, Qt::Key_Z), // undo: "50"
        QKeyCombination(Qt::ControlModifier, Qt::Key_A), // select all: no edit
        QKeyCombination(Qt::ControlModifier, Qt::Key_V), // paste: "2300"
    };
    int expectedBoxes = 0;
    for (const QKeyCombination combination : validEdits) {
        const QString textBefore = edit("Edit1")->text();
        const QList<SeenBox> boxes = answerBoxes([&] { key(combination.key(), combination.keyboardModifiers()); });
        // An edit is expected to bring a box just if it changed the text. Select all changes
        // nothing, so it must bring none.
        const int expected = edit("Edit1")->text() == textBefore ? 0 : 1;
        QCOMPARE(boxes.size(), expected);
        expectedBoxes += expected;
        for (const SeenBox &box : boxes)
            QCOMPARE(box.text, ZeroDivideText);
        QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
    }
    // Five of the six steps change the text: 5, 50, 5, 50 and 2300. The fixed number guards the
    // loop, which would otherwise also pass if no key had any effect.
    QCOMPARE(expectedBoxes, 5);
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("2300"));

    // The capacity is checked before anything is divided: an invalid one gives "-" even though the
    // current is still zero.
    QVERIFY(answerBoxes([&] { type(QStringLiteral("x")); }).isEmpty()); // "2300x"
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-"));
    key(Qt::Key_Home);
    QVERIFY(answerBoxes([&] { type(QStringLiteral("0")); }).isEmpty()); // "02300x" is still invalid
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("-"));
}

// The cycle is Button1, Edit1, Edit2 and back to Button1. The result field Edit3 is not part of
// it, in either direction.
void TestMainWindow::tabCycle()
{
    QCOMPARE(QApplication::focusWidget(), control("Button1"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
    QCOMPARE(edit("Edit1")->selectedText(), QStringLiteral("1000")); // entering by keyboard selects all
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("Edit2"));
    QCOMPARE(edit("Edit2")->selectedText(), QStringLiteral("100"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("Button1"));
    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), edit("Edit2"));
    QCOMPARE(edit("Edit2")->selectedText(), QStringLiteral("100"));
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control("Button1"));
}

// Each click in an input field selects all of it, also when it already has the focus.
void TestMainWindow::clickSelectsAll()
{
    for (const char *name : {"Edit1", "Edit2"}) {
        QLineEdit *field = edit(name);
        // One click near the left edge and later one near the right, so that selecting all does
        // not depend on where the text is hit.
        clickInto(field, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
        // The field keeps the focus but loses its selection, so the next click has to select again
        // by itself and not by a change of focus.
        field->deselect();
        clickInto(field, QPoint(field->width() - 5, 10));
        QCOMPARE(field->selectedText(), field->text());
        QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        // The release ends the double click, so the selection is checked with the button up, after
        // the field has handled the whole gesture.
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(field->selectedText(), field->text());
        type(QStringLiteral("7"));
        QCOMPARE(field->text(), QStringLiteral("7")); // typing replaces the selection
    }
    // Both fields now hold 7: the ratio is 1, and the result 1.06.
    QCOMPARE(edit("Edit3")->text(), QStringLiteral(" 1.06"));
}

// The result field is read-only but enabled: a click or an arrow key from the
// button gives it the focus, Tab never does.
void TestMainWindow::resultFieldTakesFocusByClickAndArrow()
{
    QLineEdit *result = edit("Edit3");
    QVERIFY(result->isReadOnly());
    QVERIFY(result->isEnabled());
    QCOMPARE(result->cursor().shape(), Qt::IBeamCursor); // its text can be selected

    for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        // Every arrow starts from the button again, since the one before moved the focus to the
        // result field.
        control("Button1")->setFocus(Qt::TabFocusReason);
        key(arrow);
        QCOMPARE(QApplication::focusWidget(), result);
        QCOMPARE(result->selectedText(), QStringLiteral("16"));
    }
    // Tab leaves the result field for Edit1, and two more reach the button by way of Edit2,
    // without coming back to Edit3.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("Button1"));

    clickInto(result);
    QCOMPARE(QApplication::focusWidget(), result);
    // A read-only field can hold the focus and still ignores keys that would change it.
    type(QStringLiteral("9"));
    key(Qt::Key_Backspace);
    QCOMPARE(result->text(), QStringLiteral("16"));
}

void TestMainWindow::resultFieldCanBeCopied()
{
    clickInto(edit("Edit2"));
    type(QStringLiteral("250"));
    clickInto(edit("Edit3"));
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // The blank that pads the result to five characters is copied with it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 4.96"));
}

void TestMainWindow::enterAndEscapeDoNothingInEdits()
{
    for (const char *name : {"Edit1", "Edit2", "Edit3"}) {
        // The result field is included: it can have the focus too, so Enter and Escape reach it as
        // well.
        clickInto(edit(name));
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            const QList<SeenBox> boxes = answerBoxes([&] { key(k); });
            QVERIFY(boxes.isEmpty());
            QVERIFY(m_form->isVisible());
            QCOMPARE(QApplication::focusWidget(), edit(name));
        }
    }
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("1000"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("100"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("16"));

    control("Button1")->setFocus(Qt::TabFocusReason);
    // Just Escape is tried on the button, because Enter there closes the window, as closing
    // checks.
    key(Qt::Key_Escape);
    QVERIFY(m_form->isVisible());
}

void TestMainWindow::enterOnAButton_data()
{
    // Each event is a key type and its repeat flag. The rows together ask for a click on a release
    // not marked as a repeat, provided that a press, marked or not, came to the button before it.
    QTest::addColumn<KeyEvents>("events");
    QTest::addColumn<int>("clicks");
    constexpr auto press = QEvent::KeyPress;
    constexpr auto release = QEvent::KeyRelease;
    QTest::newRow("a press and its release: one click") << KeyEvents{{press, false}, {release, false}} << 1;
    // On X11 a held key sends release and press pairs, all marked as repeats. Neither the marked
    // releases nor the marked presses may click, so six events make one click.
    QTest::newRow("held down (X11's repeats): one click as it comes up")
        << KeyEvents{{press, false}, {release, true}, {press, true}, {release, true}, {press, true}, {release, false}}
        << 1;
    QTest::newRow("held down (Windows' repeats): one click as it comes up")
        << KeyEvents{{press, false}, {press, true}, {press, true}, {release, false}} << 1;
    // A press marked as a repeat still counts as the key going down here; otherwise this Enter
    // would be lost.
    QTest::newRow("a fresh press Qt takes for a repeat (a release it missed): one click")
        << KeyEvents{{press, true}, {release, false}} << 1;
    QTest::newRow("only the release (pressed elsewhere, as on a box that closed): none")
        << KeyEvents{{release, false}} << 0;
    // The marked press leaves the key down, but no unmarked release follows, so nothing is clicked
    // yet.
    QTest::newRow("only repeats (held down elsewhere, then here): none until it comes up")
        << KeyEvents{{release, true}, {press, true}} << 0;
}

// Enter clicks a focused button as the key comes up, once, if it went down on
// it; what went down on another window clicks nothing here.
void TestMainWindow::enterOnAButton()
{
    QFETCH(KeyEvents, events);
    QFETCH(int, clicks);

    auto *button = control<QPushButton>("Button1");
    // This cuts every receiver from the signal, so it has to come before the spy is made;
    // afterwards it would disconnect the spy too, and the count would stay 0.
    disconnect(button, &QPushButton::clicked, nullptr, nullptr); // no closing, just counting
    QSignalSpy clicked(button, &QPushButton::clicked);
    for (const auto &[type, repeat] : events) {
        // Events are built by hand because QTest::keyClick sends a plain press and release and
        // cannot mark them as repeats.
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(button, &event);
    }
    QCOMPARE(clicked.size(), clicks);
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter right after start") << "enter";
    QTest::newRow("keypad Enter") << "keypad enter";
    QTest::newRow("Space on the button") << "space";
    QTest::newRow("click on the button") << "click";
    QTest::newRow("close box or system menu") << "close box";
}

void TestMainWindow::closing()
{
    QFETCH(QString, how);

    // Nothing is clicked first: the keys go to the focused widget, which right after the start is
    // the Exit button.
    if (how == QLatin1String("enter"))
        key(Qt::Key_Return);
    else if (how == QLatin1String("keypad enter"))
        key(Qt::Key_Enter, Qt::KeypadModifier);
    else if (how == QLatin1String("space"))
        key(Qt::Key_Space);
    else if (how == QLatin1String("click"))
        QTest::mouseClick(control("Button1"), Qt::LeftButton);
    else
        m_form->windowHandle()->close(); // what the window manager's close request does

    // Closing is seen as the form being hidden. The object itself lives on until cleanup.
    QVERIFY(!m_form->isVisible());
}

void TestMainWindow::linkLabelsOpenDialogsModally_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("dialogTitle");
    QTest::newRow("About") << "Label4"
                           << "О программе...";
    QTest::newRow("reference notes") << "Label5"
                                     << "Дополнительная информация";
}

// A click on a link label shows its dialog modally: the main window takes no
// input until the dialog closes, and is as it was afterwards.
void TestMainWindow::linkLabelsOpenDialogsModally()
{
    QFETCH(QString, label);
    QFETCH(QString, dialogTitle);

    const ProgramDialogs dialogs;
    clickInto(edit("Edit2"));
    QString shownTitle;
    bool mainWindowBlocked = false;
    // The click below does not return while the dialog is open, so this is queued first and runs
    // in the dialog's own event loop. The locals it captures by reference are still alive then,
    // because the function is waiting in that click.
    QTimer::singleShot(0, [&] {
        // On a timeout this leaves just the lambda. The title then stays empty and the comparison
        // after the click fails.
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget *dialog = QApplication::activeModalWidget();
        shownTitle = dialog->windowTitle();
        // Real window-system events: blocked by the modal dialog.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_9);
        // The button's position within Panel1 serves as its position in the window, because the
        // panel lies at the window's origin.
        QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, control("Button1")->geometry().center());
        // Recorded while the dialog is still open. Had the input come through, the 9 would have
        // replaced the selected 100, and the click on Exit would have closed the window.
        mainWindowBlocked = edit("Edit2")->text() == QLatin1String("100") && m_form->isVisible();
        // Closes the dialog by its own button, which lets the waiting click below return.
        dialog->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    clickInto(control(label.toLatin1().constData()));

    QCOMPARE(shownTitle, dialogTitle);
    QVERIFY(mainWindowBlocked);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_form->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("100"));
    QCOMPARE(QApplication::focusWidget(), edit("Edit2"));
}

// A main window made on its own, without the application's dialogs: its links
// show nothing and break nothing.
void TestMainWindow::linkLabelsWithoutDialogsDoNothing()
{
    QCOMPARE(Form2, nullptr);
    QCOMPARE(Form3, nullptr);
    for (const char *name : {"Label4", "Label5"}) {
        const QList<SeenBox> boxes = answerBoxes([&] { clickInto(control(name)); });
        QVERIFY(boxes.isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // activeModalWidget() would miss a window that is not modal, so all top-level widgets are
        // checked: none but the form may be visible.
        for (const QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!window->isVisible() || window == m_form.get());
    }
    clickInto(edit("Edit2"));
    type(QStringLiteral("250"));
    QCOMPARE(edit("Edit3")->text(), QStringLiteral(" 4.96"));
}

void TestMainWindow::keysOpenDialogs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("dialogTitle");
    // Four places for the focus and two key combinations make eight rows. The read-only result
    // field is among them, so the keys must not depend on an editable field.
    for (const char *focus : {"Button1", "Edit1", "Edit2", "Edit3"}) {
        QTest::addRow("F1 from %s: reference notes", focus)
            << focus << QKeyCombination(Qt::Key_F1) << "Дополнительная информация";
        QTest::addRow("Shift+F1 from %s: About", focus)
            << focus << QKeyCombination(Qt::ShiftModifier, Qt::Key_F1) << "О программе...";
    }
}

// The links take no focus, so the keyboard reaches their dialogs by keys of
// the window, wherever the focus is in it; the focus is where it was after.
void TestMainWindow::keysOpenDialogs()
{
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, dialogTitle);

    const ProgramDialogs dialogs;
    QWidget *focused = control(focus.toLatin1().constData());
    // The button has the focus from the start and must not be clicked, since a click on it closes
    // the window.
    if (focused != QApplication::focusWidget())
        clickInto(focused);
    QCOMPARE(QApplication::focusWidget(), focused);
    QString shownTitle;
    // Queued before the key is sent, because the key does not return until the dialog has been
    // closed from here.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget *dialog = QApplication::activeModalWidget();
        shownTitle = dialog->windowTitle();
        dialog->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    key(keys.key(), keys.keyboardModifiers());

    QCOMPARE(shownTitle, dialogTitle);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
    QCOMPARE(QApplication::focusWidget(), focused);
    // The opening key must leave no trace in the fields, even in the one that had the focus and a
    // selected text.
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("1000"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("100"));
}

// The class has Q_OBJECT and is defined in a source file, not a header, so the code moc generates
// for it is included below, where the class is complete.
TOLVIK_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
