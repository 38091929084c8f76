// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven by real key and mouse events, as a user would.

#include "core/forms/colour_contrast.h"
#include "qt/controls/number_edit.h"
#include "qt/forms/main_window.h"
#include "support/modal_boxes.h"
#include "support/program_dialogs.h"
#include "support/test_main.h"
#include "support/wait.h"
#include "tolvik.xpm" // res/: the program icon's 32 px drawing

#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

// The messages the main window's error box must show for a zero current. A nonzero capacity over
// zero expects the first, zero over zero the second.
const QString ZeroDivideText = QStringLiteral("Floating point division by zero.");
const QString InvalidOperationText = QStringLiteral("Invalid floating point operation.");

} // namespace

// Each private slot is a test that Qt Test calls by itself, with init() before it and cleanup()
// after it, once per data row for a test that has a matching _data() function. So every row gets a
// newly made window in its start state, and no test depends on what another typed. The tests reach
// the controls by object name, send input through the small helpers below and read the outcome
// from the widgets' texts. The _data() functions run outside that pair, so they hold plain values
// and must not touch m_form.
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
    void typingAtTheBound();

    void zeroCurrentReportsAndKeepsResult_data();
    void zeroCurrentReportsAndKeepsResult();
    void capacityEditsWithZeroCurrent();
    void oneUndoOneCalculation_data();
    void oneUndoOneCalculation();

    void tabCycle();
    void clickSelectsAll();
    void resultFieldTakesFocusByClickAndArrow();
    void resultFieldCanBeCopied();
    void enterAndEscapeDoNothingInEdits();
    void closing_data();
    void closing();
    void dialogsOpenModally_data();
    void dialogsOpenModally();
    void linksWithoutDialogsOpenNothing();

private:
    // Finds a descendant of the window by object name and type. A missing name or a widget of
    // another type ends the whole run through qFatal, so callers use the pointer without a null
    // check. The pointer is valid until cleanup() destroys the window.
    template <class T = QWidget> T *control(const char *name) const
    {
        T *widget = m_form->findChild<T *>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    // Keys go to whatever widget has the focus, not to a named one, so a test must first put the
    // focus where it wants to type.
    void type(const QString &keys) const { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // The default point is (0, 0), which isNull() reports as null, and then the click lands in the
    // middle of the widget. A click at exactly the top left corner can therefore not be asked for.
    void clickInto(QWidget *widget, QPoint at = {}) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    }

    // Owns the window under test. It is set in init() and emptied in cleanup(), and the widgets
    // that control() returns belong to it.
    std::unique_ptr<MainWindow> m_form;
};

void TestMainWindow::init()
{
    // The clipboard is shared by the whole process, so text left by an earlier paste or copy test
    // must not reach this one.
    QGuiApplication::clipboard()->clear();
    m_form = std::make_unique<MainWindow>();
    m_form->show();
    // The focus widget exists only once the window is active. Without this wait the first key
    // could be sent before there is a widget to receive it.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), waitDeadline()));
}

void TestMainWindow::cleanup()
{
    // Runs after failed tests too, so a window left open by a failure does not take the focus from
    // the next one.
    m_form.reset();
}

void TestMainWindow::startState()
{
    QCOMPARE(edit("capacityEdit")->text(), QStringLiteral("1000"));
    QCOMPARE(edit("currentEdit")->text(), QStringLiteral("100"));
    // A computed result for 1000 and 100 would read "16.00", so the plain "16" tells an untouched
    // field from a calculated one. Later tests rely on the same difference.
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("16")); // no calculation before the first edit
    QCOMPARE(QApplication::focusWidget(), control("exitButton"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Квармель"));
    // The window icon in every size it is drawn in, so that a taskbar at any
    // scale takes a sharp one; at 32 px, the program's own drawing.
    const QList<QSize> sizes = m_form->windowIcon().availableSizes();
    for (const int size : {16, 22, 24, 32, 48, 64, 128})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    // QImage equality also compares the pixel format, so the XPM drawing is converted to the
    // format expected from the pixmap before the two are compared.
    QCOMPARE(m_form->windowIcon().pixmap(32, 32).toImage(),
             QImage(tolvik_xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The focused Exit button is drawn with its focus frame from the start, not
// only after a first Tab: it looks different from the same button unfocused.
void TestMainWindow::focusFrameAtStart()
{
    QWidget *exit = control("exitButton");
    QVERIFY(exit->hasFocus());
    // Both pictures are taken of the same button in the same window, and only the focus changes
    // between them, so a difference must come from how the focus is drawn.
    const QImage focused = exit->grab().toImage();
    clickInto(edit("capacityEdit"));
    QVERIFY(!exit->hasFocus());
    QVERIFY(exit->grab().toImage() != focused);
}

void TestMainWindow::layout_data()
{
    // Geometry is relative to the parent widget. The panel sits at (0, 0), so children of the
    // panel and children of the window share one set of coordinates. Tests that click through the
    // window handle depend on that.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parent");

    QTest::newRow("panel") << "panel" << QRect(0, 0, 124, 241) << QString() << "MainWindow";
    QTest::newRow("capacityLabel") << "capacityLabel" << QRect(16, 16, 80, 13) << "Ёмкость (mA*ч):"
                                   << "panel";
    QTest::newRow("capacityEdit") << "capacityEdit" << QRect(17, 32, 90, 21) << "1000"
                                  << "MainWindow";
    QTest::newRow("currentLabel") << "currentLabel" << QRect(16, 64, 85, 13) << "Ток заряда (mA):"
                                  << "panel";
    QTest::newRow("currentEdit") << "currentEdit" << QRect(17, 80, 90, 21) << "100"
                                 << "MainWindow";
    QTest::newRow("chargeTimeLabel") << "chargeTimeLabel" << QRect(16, 112, 89, 13) << "Время заряда (ч):"
                                     << "panel";
    // Unlike the two input fields, the result field is a child of the panel.
    QTest::newRow("chargeTimeEdit") << "chargeTimeEdit" << QRect(17, 128, 90, 21) << "16"
                                    << "panel";
    QTest::newRow("aboutLink") << "aboutLink" << QRect(25, 160, 77, 13) << "О программе..."
                               << "panel";
    QTest::newRow("referenceLink") << "referenceLink" << QRect(32, 176, 62, 13) << "Доп. инфо..."
                                   << "panel";
    QTest::newRow("exitButton") << "exitButton" << QRect(24, 200, 75, 25) << "Выход"
                                << "panel";
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, parent);

    // A row whose name matches no widget ends the run inside control() and is not reported as a
    // failed comparison.
    QWidget *widget = control(name.toLatin1().constData());
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Reading the text as a property lets one line serve labels, edits and the button. A widget
    // without such a property gives an invalid QVariant, whose string is empty, which is what the
    // panel's row expects.
    QCOMPARE(widget->property("text").toString(), text);
    QVERIFY(widget->isVisible());
}

// The forms' font is mapped to one with Cyrillic glyphs and widths that fit.
void TestMainWindow::labelsAreNotClipped()
{
    // Width and height are both checked against the label's fixed size, because a font with wider
    // or taller glyphs would be cut off without any other sign.
    for (const char *name : {"capacityLabel", "currentLabel", "chargeTimeLabel", "aboutLink", "referenceLink"}) {
        const auto *label = control<QLabel>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        QVERIFY2(label->fontMetrics().height() <= label->height(), name);
    }
    const auto *button = control<QPushButton>("exitButton");
    // Eight pixels are kept free for the button's borders: at a width of 75 the text must be
    // narrower than 67. The result field below keeps the same reserve, so its text must stay under
    // 82 of 90 pixels.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
    // Results up to the ten thousands fit the result field with its margins.
    QVERIFY(edit("chargeTimeEdit")->fontMetrics().horizontalAdvance(QStringLiteral("61000.00")) <
            edit("chargeTimeEdit")->width() - 8);

    const auto *link = control<QLabel>("aboutLink");
    QVERIFY(link->font().underline());
    // This is the colour on the light start palette. linksReadableOnAnyPalette() covers what
    // happens to it when the palette changes.
    QCOMPARE(link->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(control<QLabel>("referenceLink")->cursor().shape(), Qt::PointingHandCursor);
    // The font the program carries, whatever the system has ("MS Sans Serif"
    // included), and one that scales smoothly to any DPI.
    const QFontInfo used(link->font());
    // QFontInfo describes the font that was really chosen, while QFont only repeats what was asked
    // for, so a silent substitution shows here.
    QCOMPARE(used.family(), QStringLiteral("FreeSans"));
    QVERIFY(QFontDatabase::isSmoothlyScalable(used.family(), used.styleName()));
}

void TestMainWindow::windowIsFixedWithoutMaximise()
{
    QCOMPARE(m_form->size(), QSize(124, 241));
    // Equal minimum and maximum sizes are what keep the user from resizing the window. Checking
    // only the current size would miss a window that can still be stretched.
    QCOMPARE(m_form->minimumSize(), QSize(124, 241));
    QCOMPARE(m_form->maximumSize(), QSize(124, 241));
    // For a top-level window pos() includes the window frame, so this is the frame's corner and
    // not that of the client area.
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
    QCOMPARE(edit("capacityEdit")->toolTip(), QStringLiteral("Ёмкость батареи в mA*ч (например 170, 1000, 2300...)"));
    QCOMPARE(edit("currentEdit")->toolTip(), QStringLiteral("Ток заряда в mA (например 100, 250...)"));
    // findChildren() searches the whole tree, so the panel's children and any inner widgets of the
    // controls are covered too. A failure names the widget that has an unexpected hint.
    const QList<QWidget *> widgets = m_form->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget->objectName() != QLatin1String("capacityEdit") &&
            widget->objectName() != QLatin1String("currentEdit"))
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
}

// Qt's own texts are Russian too: the context menu of the capacity field,
// opened by a right click through the window system.
void TestMainWindow::contextMenuInRussian()
{
    QLineEdit *capacity = edit("capacityEdit");
    // The click goes to the window handle because Qt's window layer is what turns a right click
    // into a context menu event. The field is a direct child of the window, so its geometry is
    // already in window coordinates.
    QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, capacity->geometry().center());
    // The menu opens through the event loop, so it may not exist yet when the click returns.
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr, waitDeadline());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // An entry's text may carry a mnemonic mark and, after a tab, its shortcut. Both are cut
        // off, so "&Вставить\tCtrl+V" becomes "Вставить". Left in, the "Ctrl" would fail the check
        // for Latin letters below.
        if (!action->isSeparator())
            entries.append(action->text().remove(u'&').section(u'\t', 0, 0));
    }
    // The texts are copied by now, so the menu is closed before the first check that can return
    // early. A failure then leaves no popup open.
    menu->close();
    QCOMPARE(entries.size(), 7);
    QVERIFY2(entries.contains(QStringLiteral("Вставить")), qPrintable(entries.join(u',')));
    QVERIFY2(entries.contains(QStringLiteral("Копировать")), qPrintable(entries.join(u',')));
    for (const QString &entry : std::as_const(entries)) {
        // Only ASCII letters count as Latin here. Digits, blanks and punctuation are allowed in a
        // translated entry.
        const bool latin = std::any_of(entry.begin(), entry.end(), [](QChar c) { return c.isLetter() && c < u'\x80'; });
        QVERIFY2(!latin, qPrintable(entry));
    }
}

// A palette change while the program runs: on a dark window background the
// links take the palette's link colour where that reads, else a lighter blue
// that does; back on the light palette, pure blue again.
void TestMainWindow::linksReadableOnAnyPalette_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("paletteLink");
    QTest::addColumn<QColor>("expected"); // invalid: any readable colour

    // By WCAG's formula this link colour has a contrast of about 6.1 on the dark grey, above the
    // 4.5 the test asks for, so it must be taken unchanged.
    QTest::newRow("dark, readable link colour")
        << QColor(0x32, 0x32, 0x32) << QColor(0x8a, 0xb4, 0xf8) << QColor(0x8a, 0xb4, 0xf8);
    // Navy on the same grey reaches only about 1.25, so the palette's colour cannot be used. The
    // invalid QColor() tells the test to accept any blue that passes the contrast check.
    QTest::newRow("dark, unreadable link colour: a lighter blue")
        << QColor(0x32, 0x32, 0x32) << QColor(0x00, 0x00, 0x80) << QColor();
    // Pure blue on this grey has a contrast of about 1.4, so neither the palette's link colour nor
    // the usual blue will do.
    QTest::newRow("mid grey, where pure blue fails") << QColor(0x60, 0x60, 0x60) << QColor(Qt::blue) << QColor();
}

void TestMainWindow::linksReadableOnAnyPalette()
{
    QFETCH(QColor, background);
    QFETCH(QColor, paletteLink);
    QFETCH(QColor, expected);

    const QPalette light = QApplication::palette();
    // The palette belongs to the application and outlives this test's window. The guard puts it
    // back even when a failing check returns early, so later tests still start on the light one.
    const auto restoreLight = qScopeGuard([&] { QApplication::setPalette(light); });
    QPalette changed = light;
    changed.setColor(QPalette::Window, background);
    changed.setColor(QPalette::Link, paletteLink);
    QApplication::setPalette(changed);
    // The new palette reaches the labels through events, so the test waits until one label reports
    // the new background before it judges any text colour.
    QTRY_COMPARE_WITH_TIMEOUT(control("aboutLink")->palette().color(QPalette::Active, QPalette::Window), background,
                              waitDeadline());
    for (const char *name : {"aboutLink", "referenceLink"}) {
        const QPalette shown = control(name)->palette();
        const QColor text = shown.color(QPalette::Active, QPalette::WindowText);
        QCOMPARE(shown.color(QPalette::Active, QPalette::Window), background);
        // WCAG 2's contrast for normal text, level AA.
        QVERIFY2(forms::contrastRatio({std::uint8_t(text.red()), std::uint8_t(text.green()), std::uint8_t(text.blue())},
                                      {std::uint8_t(background.red()), std::uint8_t(background.green()),
                                       std::uint8_t(background.blue())}) >= 4.5,
                 qPrintable(text.name()));
        // The link must keep its colour when the window loses activation, so the inactive group
        // has to match the active one.
        QCOMPARE(shown.color(QPalette::Inactive, QPalette::WindowText), text);
        // Where no exact colour is given, blue must be the strongest channel. That rules out a
        // plain white or grey, which would pass the contrast check without looking like a link.
        if (expected.isValid())
            QCOMPARE(text, expected);
        else
            QVERIFY2(text.blue() > text.red() && text.blue() > text.green(), qPrintable(text.name()));
    }
    // Set here, and not left to the guard, because the way back to pure blue is itself under test.
    // The guard later sets the same palette again, which changes nothing.
    QApplication::setPalette(light);
    QTRY_COMPARE_WITH_TIMEOUT(control("aboutLink")->palette().color(QPalette::Active, QPalette::Window),
                              light.color(QPalette::Window), waitDeadline());
    for (const char *name : {"aboutLink", "referenceLink"})
        QCOMPARE(control(name)->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
}

void TestMainWindow::typingComputesAtEveryKeystroke()
{
    // A click selects the whole field, so the Delete that follows empties it and the result
    // becomes "-", the sign for an input that is no number.
    clickInto(edit("currentEdit"));
    key(Qt::Key_Delete);
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("-"));
    // The expected results here and in the other tests fit r + 0.06 * r * r, where r is capacity
    // divided by current. With 1000 over 2, r is 500 and the result 500 + 15000 = 15500. With 25,
    // r is 40 and gives 40 + 96 = 136. With 250, r is 4 and gives 4 + 0.96 = 4.96.
    type(QStringLiteral("2"));
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("15500.00"));
    type(QStringLiteral("5"));
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("136.00"));
    type(QStringLiteral("0"));
    // Short results are padded with a leading blank to five characters, so the expected text is "
    // 4.96" and not "4.96".
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral(" 4.96"));
}

// Every kind of user edit of either field recomputes.
void TestMainWindow::edits_data()
{
    // Columns: the field to click, the text put on the clipboard (null for none), the keys to
    // press, then the text expected in that field and in the result field. The click selects
    // everything, so a row that edits inside the text starts with Home or End.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QString>("result");

    using Keys = QList<QKeyCombination>;
    const QKeyCombination paste(Qt::ControlModifier, Qt::Key_V);
    const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
    const QKeyCombination redo(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);

    QTest::newRow("capacity deleted") << "capacityEdit" << QString() << Keys{Qt::Key_Delete} << ""
                                      << "-";
    QTest::newRow("current deleted") << "currentEdit" << QString() << Keys{Qt::Key_Backspace} << ""
                                     << "-";
    // End drops the selection, so Backspace removes one digit: "1000" becomes "100". The ratio is
    // then 1 and the result 1 + 0.06.
    QTest::newRow("backspace at the end")
        << "capacityEdit" << QString() << Keys{Qt::Key_End, Qt::Key_Backspace} << "100"
        << " 1.06";
    // "000" still counts as a number, zero, so the result is " 0.00" and not "-".
    QTest::newRow("delete at the start") << "capacityEdit" << QString() << Keys{Qt::Key_Home, Qt::Key_Delete} << "000"
                                         << " 0.00";
    QTest::newRow("paste replaces selection") << "currentEdit"
                                              << "250" << Keys{paste} << "250"
                                              << " 4.96";
    // A blank before the number is accepted and stays in the field. The ratio is 23, which gives
    // 23 + 31.74 = 54.74. The last row shows that a blank after the number is refused.
    QTest::newRow("paste with leading blank") << "capacityEdit"
                                              << " 2300" << Keys{paste} << " 2300"
                                              << "54.74";
    // Qt's own character tests would call these digits, but the field's number must be written in
    // ASCII digits, so the result is "-".
    QTest::newRow("paste non-ASCII digits") << "currentEdit"
                                            << "١٠٠" << Keys{paste} << "١٠٠"
                                            << "-";
    QTest::newRow("cut all") << "capacityEdit" << QString() << Keys{QKeyCombination(Qt::ControlModifier, Qt::Key_X)}
                             << ""
                             << "-";
    // The typed 0 makes "1000", and the undo returns to "100". The result is "16.00" and not the
    // starting "16", which proves that the undo computed as well.
    QTest::newRow("type then undo") << "currentEdit" << QString() << Keys{Qt::Key_End, Qt::Key_0, undo} << "100"
                                    << "16.00";
    QTest::newRow("undo then redo") << "currentEdit" << QString() << Keys{Qt::Key_End, Qt::Key_0, undo, redo} << "1000"
                                    << " 1.06";
    // A negative capacity is computed like any other: the ratio -10 gives -10 + 6 = -4.
    QTest::newRow("negative capacity") << "capacityEdit" << QString() << Keys{Qt::Key_Home, Qt::Key_Minus} << "-1000"
                                       << "-4.00";
    QTest::newRow("trailing blank") << "capacityEdit" << QString() << Keys{Qt::Key_End, Qt::Key_Space} << "1000 "
                                    << "-";
}

void TestMainWindow::edits()
{
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, fieldText);
    QFETCH(QString, result);

    // A null string means the row does not use the clipboard, which init() has left empty.
    if (!clipboard.isNull())
        QGuiApplication::clipboard()->setText(clipboard);
    QLineEdit *target = edit(field.toLatin1().constData());
    clickInto(target);
    // The keys are sent inside answerBoxes() so that an unexpected error box is collected and
    // fails the check below, and does not wait for a user.
    const QList<SeenBox> boxes = answerBoxes([&] {
        for (const QKeyCombination combination : keys)
            key(combination.key(), combination.keyboardModifiers());
    });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(target->text(), fieldText);
    QCOMPARE(edit("chargeTimeEdit")->text(), result);
}

// Setting a field's text from code is no user edit: nothing is computed.
void TestMainWindow::programmaticTextDoesNotCompute()
{
    edit("capacityEdit")->setText(QStringLiteral("2300"));
    // A zero typed by a user would raise the division error box. Set from code it must leave both
    // the box and the result alone, so "16" remains.
    edit("currentEdit")->setText(QStringLiteral("0"));
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("16"));
}

// A full field takes no more keys, and the keys that do not lengthen it work.
void TestMainWindow::typingAtTheBound()
{
    // 65533 zeros and "250" make 65536 characters, the most the field holds. The leading zeros do
    // not change the value, so the field still reads as 250.
    const QString full = QString(65536 - 3, u'0') + QStringLiteral("250");
    QGuiApplication::clipboard()->setText(full);
    clickInto(edit("currentEdit"));
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit("currentEdit")->text(), full);
    // The spy is made after the paste, so it counts only refusals of the keys typed from here on.
    QSignalSpy refusals(control<NumberEdit>("currentEdit"), &NumberEdit::editRefused); // one beep each
    // After the paste the cursor stands at the end with nothing selected, so the key could only
    // lengthen the text and has to be refused.
    type(QStringLiteral("5"));
    QCOMPARE(edit("currentEdit")->text(), full);
    QCOMPARE(refusals.size(), 1);
    key(Qt::Key_Backspace);
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("136.00")); // "...25"
    // The Backspace has made room for exactly one character, so this key is accepted and the field
    // is full again.
    type(QStringLiteral("0"));
    QCOMPARE(edit("currentEdit")->text(), full);
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral(" 4.96"));
}

void TestMainWindow::zeroCurrentReportsAndKeepsResult_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("resultAtTen"); // the result once the current is 10

    // With a current of 10 the three rows have the ratios 100, -0.5 and 0: 100 + 600 = 700, -0.5 +
    // 0.015 shown as -0.48, and 0.
    QTest::newRow("division by zero") << "1000" << ZeroDivideText << "700.00";
    QTest::newRow("negative capacity: division by zero") << "-5" << ZeroDivideText << "-0.48";
    QTest::newRow("both zero: invalid operation") << "0" << InvalidOperationText << " 0.00";
}

void TestMainWindow::zeroCurrentReportsAndKeepsResult()
{
    QFETCH(QString, capacity);
    QFETCH(QString, message);
    QFETCH(QString, resultAtTen);

    clickInto(edit("capacityEdit"));
    type(capacity);
    clickInto(edit("currentEdit"));
    // Typing a digit and deleting it leaves the current empty and the result at "-". The "0" that
    // follows is then the only edit that can raise a box, and "-" is the text the failed
    // calculation must leave in place.
    type(QStringLiteral("5"));
    key(Qt::Key_Backspace);
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("-"));
    // The box blocks the keystroke until it is closed, so the typing runs inside answerBoxes(),
    // which returns what each box showed.
    const QList<SeenBox> boxes = answerBoxes([&] { type(QStringLiteral("0")); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].title, QStringLiteral("Квармель"));
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes[0].modality, Qt::ApplicationModal);

    // The result keeps its text, the focus is back where the user typed, and
    // the next keystroke computes normally.
    QCOMPARE(edit("currentEdit")->text(), QStringLiteral("0"));
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("-"));
    // The window gets its activation back through events after the box closes, so the focus is
    // waited for and not read at once.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("currentEdit"), waitDeadline());
    QCOMPARE(QApplication::activeWindow(), m_form.get());
    // Getting the focus back must not select the text as entering by Tab does. With "0" selected,
    // the next digit would replace it, and the user would lose what was typed.
    QVERIFY(!edit("currentEdit")->hasSelectedText());
    // Home puts the new digit before the zero, which turns "0" into "10" and makes the current
    // valid again.
    key(Qt::Key_Home);
    type(QStringLiteral("1"));
    QCOMPARE(edit("currentEdit")->text(), QStringLiteral("10"));
    QCOMPARE(edit("chargeTimeEdit")->text(), resultAtTen);
}

// With a zero current, every capacity edit that leaves a valid number shows
// one box; an invalid capacity shows "-" and no box.
void TestMainWindow::capacityEditsWithZeroCurrent()
{
    clickInto(edit("currentEdit"));
    QCOMPARE(answerBoxes([&] { type(QStringLiteral("0")); }).size(), 1);
    // The first calculation of this window has failed, so the field still shows its starting text.
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("16"));

    // The click selects "1000", so the first key of the list replaces it.
    clickInto(edit("capacityEdit"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2300"));
    // The edits build on each other in this order; the notes give the text after each one. Select
    // all comes before the paste so that "2300" replaces the "50" and is not inserted into it.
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
        const QString textBefore = edit("capacityEdit")->text();
        const QList<SeenBox> boxes = answerBoxes([&] { key(combination.key(), combination.keyboardModifiers()); });
        // Whether a box is due is taken from the text itself: a key that leaves it unchanged, such
        // as select all, must show none.
        const int expected = edit("capacityEdit")->text() == textBefore ? 0 : 1;
        QCOMPARE(boxes.size(), expected);
        expectedBoxes += expected;
        for (const SeenBox &box : boxes)
            QCOMPARE(box.text, ZeroDivideText);
        QCOMPARE(QApplication::focusWidget(), edit("capacityEdit"));
    }
    // Guards the loop's own rule. If the keys stopped changing the text, each step would expect no
    // box and pass, but the sum would no longer be five.
    QCOMPARE(expectedBoxes, 5);
    QCOMPARE(edit("capacityEdit")->text(), QStringLiteral("2300"));

    QVERIFY(answerBoxes([&] { type(QStringLiteral("x")); }).isEmpty()); // "2300x"
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("-"));
    key(Qt::Key_Home);
    // The inserted zero is a real edit, yet the text is still no number, so the capacity is
    // rejected before the division by zero can be reported.
    QVERIFY(answerBoxes([&] { type(QStringLiteral("0")); }).isEmpty()); // "02300x" is still invalid
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("-"));
}

void TestMainWindow::oneUndoOneCalculation_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Ctrl+Z") << "undo key";
    QTest::newRow("Undo in the field's menu") << "undo menu";
    QTest::newRow("0 typed over a selected 0") << "retype";
}

// One user action is one edit, so one calculation and at most one failure
// box: an undo that brings the current back to zero, by its key or by the
// field's context menu, shows one box. And every keystroke is an edit: "0"
// typed over a selected "0" shows the box again.
void TestMainWindow::oneUndoOneCalculation()
{
    QFETCH(QString, action);

    QLineEdit *current = edit("currentEdit");
    clickInto(current);
    QCOMPARE(answerBoxes([&] { type(QStringLiteral("0")); }).size(), 1);
    // For the two undo rows the zero is replaced by 5, so that there is a step to take back. The
    // ratio is then 200 and the result 200 + 2400 = 2600. The retype row keeps the "0" as it is.
    if (action != QLatin1String("retype")) {
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("5"));
        QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("2600.00"));
    }
    // Made after the preparation, so it counts the edits of the tested action alone.
    QSignalSpy edits(current, &QLineEdit::textEdited);
    const QList<SeenBox> boxes = answerBoxes([&] {
        if (action == QLatin1String("undo key")) {
            key(Qt::Key_Z, Qt::ControlModifier);
        } else if (action == QLatin1String("undo menu")) {
            QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, current->geometry().center());
            QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
                                    waitDeadline()));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            const QList<QAction *> entries = menu->actions();
            // The entry is found by its visible text without mnemonic and shortcut, as in
            // contextMenuInRussian().
            const auto undo = std::find_if(entries.begin(), entries.end(), [](const QAction *entry) {
                return entry->text().remove(u'&').section(u'\t', 0, 0) == QStringLiteral("Отменить действие");
            });
            QVERIFY(undo != entries.end() && (*undo)->isEnabled());
            // Marking the entry and pressing Return triggers it as a keyboard user would, and the
            // menu closes itself.
            menu->setActiveAction(*undo);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            // The text is "0" before and after this, so only a reaction to the edit itself, not to
            // a changed text, can show the box again.
            key(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("0"));
        }
    });
    QCOMPARE(current->text(), QStringLiteral("0"));
    // One signal and one box together show that the undo is not seen as a removal followed by an
    // insertion, which would compute twice.
    QCOMPARE(edits.size(), 1);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, ZeroDivideText);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), current, waitDeadline());
}

void TestMainWindow::tabCycle()
{
    QCOMPARE(QApplication::focusWidget(), control("exitButton"));
    // The cycle is Exit, capacity, current and back to Exit. The read-only result field is left
    // out in both directions.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("capacityEdit"));
    QCOMPARE(edit("capacityEdit")->selectedText(), QStringLiteral("1000")); // entering by keyboard selects all
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("currentEdit"));
    QCOMPARE(edit("currentEdit")->selectedText(), QStringLiteral("100"));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("exitButton"));
    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), edit("currentEdit"));
    QCOMPARE(edit("currentEdit")->selectedText(), QStringLiteral("100"));
    // Two steps back, from the current field over the capacity field to the button.
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control("exitButton"));
}

// Each click in an input field selects all of it, also when it already has the focus.
void TestMainWindow::clickSelectsAll()
{
    for (const char *name : {"capacityEdit", "currentEdit"}) {
        QLineEdit *field = edit(name);
        clickInto(field, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
        // Clearing the selection first means the next click has to select by itself, with the
        // focus already in the field.
        field->deselect();
        clickInto(field, QPoint(field->width() - 5, 10));
        QCOMPARE(field->selectedText(), field->text());
        // A double click in a line edit normally selects one word, so it is tried as well. The
        // separate release ends the gesture before the selection is read.
        QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(field->selectedText(), field->text());
        type(QStringLiteral("7"));
        QCOMPARE(field->text(), QStringLiteral("7")); // typing replaces the selection
    }
    // Both fields now hold 7, so the ratio is 1.
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral(" 1.06"));
}

// The result field is read-only but enabled: a click or an arrow key from the
// button gives it the focus, Tab never does.
void TestMainWindow::resultFieldTakesFocusByClickAndArrow()
{
    QLineEdit *result = edit("chargeTimeEdit");
    QVERIFY(result->isReadOnly());
    QVERIFY(result->isEnabled());
    QCOMPARE(result->cursor().shape(), Qt::IBeamCursor); // its text can be selected

    for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        // Each arrow has to start from the button again, because the one before moved the focus
        // into the result field.
        control("exitButton")->setFocus(Qt::TabFocusReason);
        key(arrow);
        QCOMPARE(QApplication::focusWidget(), result);
        // Arriving by arrow key selects the whole text, as entering an input field by Tab does.
        QCOMPARE(result->selectedText(), QStringLiteral("16"));
    }
    // Tab leaves the result field for the capacity field. The two Tabs after that pass the current
    // field and reach the button without stopping at the result again.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("capacityEdit"));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("exitButton"));

    clickInto(result);
    QCOMPARE(QApplication::focusWidget(), result);
    // A read-only field ignores both keys, so the "16" must survive an insertion and a deletion.
    type(QStringLiteral("9"));
    key(Qt::Key_Backspace);
    QCOMPARE(result->text(), QStringLiteral("16"));
}

void TestMainWindow::resultFieldCanBeCopied()
{
    clickInto(edit("currentEdit"));
    type(QStringLiteral("250"));
    clickInto(edit("chargeTimeEdit"));
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // The copy is the field's exact text, with the padding blank in front.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 4.96"));
}

void TestMainWindow::enterAndEscapeDoNothingInEdits()
{
    for (const char *name : {"capacityEdit", "currentEdit", "chargeTimeEdit"}) {
        clickInto(edit(name));
        // Key_Return is the main key and Key_Enter the one on the keypad. Qt reports them
        // separately, so both are tried.
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            const QList<SeenBox> boxes = answerBoxes([&] { key(k); });
            QVERIFY(boxes.isEmpty());
            QVERIFY(m_form->isVisible());
            QCOMPARE(QApplication::focusWidget(), edit(name));
        }
    }
    QCOMPARE(edit("capacityEdit")->text(), QStringLiteral("1000"));
    QCOMPARE(edit("currentEdit")->text(), QStringLiteral("100"));
    // Still "16" and not "16.00": none of these keys has started a calculation.
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral("16"));

    // Escape must not close the window from the button either, although Enter on it does, as
    // closing() shows.
    control("exitButton")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Escape);
    QVERIFY(m_form->isVisible());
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

    // The Exit button has the focus from the start, so the key rows need no click first.
    if (how == QLatin1String("enter"))
        key(Qt::Key_Return);
    else if (how == QLatin1String("keypad enter"))
        key(Qt::Key_Enter, Qt::KeypadModifier);
    else if (how == QLatin1String("space"))
        key(Qt::Key_Space);
    else if (how == QLatin1String("click"))
        QTest::mouseClick(control("exitButton"), Qt::LeftButton);
    else
        m_form->windowHandle()->close(); // what the window manager's close request does

    // Closing hides the window, but m_form still owns it and cleanup() destroys it.
    QVERIFY(!m_form->isVisible());
}

void TestMainWindow::dialogsOpenModally_data()
{
    // A row gives either a link to click or a key to press. Link rows carry an empty key
    // combination, key rows a null link name.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("link");         // clicked, where not empty
    QTest::addColumn<QKeyCombination>("keys"); // else pressed
    QTest::addColumn<QString>("dialogTitle");

    const QString about = QStringLiteral("О программе...");
    const QString reference = QStringLiteral("Дополнительная информация");
    QTest::newRow("About link") << "currentEdit"
                                << "aboutLink" << QKeyCombination() << about;
    QTest::newRow("reference link") << "currentEdit"
                                    << "referenceLink" << QKeyCombination() << reference;
    // The shortcuts have to work from each widget that can hold the focus, so every one of them
    // gets both keys. Its name is part of the row name to keep the rows distinct.
    for (const char *focus : {"exitButton", "capacityEdit", "currentEdit", "chargeTimeEdit"}) {
        QTest::addRow("F1 from %s: reference notes", focus)
            << focus << QString() << QKeyCombination(Qt::Key_F1) << reference;
        QTest::addRow("Shift+F1 from %s: About", focus)
            << focus << QString() << QKeyCombination(Qt::ShiftModifier, Qt::Key_F1) << about;
    }
}

// A click on a link label, or its key from wherever the focus is in the
// window (the links take no focus), shows its dialog modally: the main window
// takes no input until the dialog closes, and is as it was afterwards, the
// focus where it was.
void TestMainWindow::dialogsOpenModally()
{
    QFETCH(QString, focus);
    QFETCH(QString, link);
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, dialogTitle);

    // This is what makes the window's requests open real dialogs. It must live until the end of
    // the test; linksWithoutDialogsOpenNothing() runs without it.
    const ProgramDialogs dialogs(*m_form);
    QWidget *focused = control(focus.toLatin1().constData());
    // The Exit button already has the focus at the start, and a click on it would close the
    // window, so only other widgets are clicked.
    if (focused != QApplication::focusWidget())
        clickInto(focused);
    QCOMPARE(QApplication::focusWidget(), focused);
    QString shownTitle;
    bool mainWindowBlocked = false;
    // Runs in the dialog's own event loop, and always closes the dialog it
    // finds, so that a failure shows in the checks after, not as a hang.
    const AtNextTurn atNextTurn([&] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, waitDeadline()))
            return;
        QWidget *dialog = QApplication::activeModalWidget();
        shownTitle = dialog->windowTitle();
        // Real window-system events: blocked by the modal dialog.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_9);
        // If this click got through, it would press Exit and hide the window. The button's
        // geometry is relative to the panel, which starts at the window's corner, so it serves as
        // a window position.
        QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, control("exitButton")->geometry().center());
        // Read while the dialog is still open, so that it shows the effect of the blocked input
        // and not of anything that happens after closing.
        mainWindowBlocked = edit("currentEdit")->text() == QLatin1String("100") && m_form->isVisible();
        dialog->close();
    });
    if (!link.isEmpty())
        clickInto(control(link.toLatin1().constData()));
    else
        key(keys.key(), keys.keyboardModifiers());

    // If no dialog came up in time, the title is still empty and the test fails here.
    QCOMPARE(shownTitle, dialogTitle);
    QVERIFY(mainWindowBlocked);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_form->isVisible());
    // Activation returns to the main window through events after the dialog closes, so it is
    // waited for before the focus is checked.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m_form.get(), waitDeadline());
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(edit("capacityEdit")->text(), QStringLiteral("1000"));
    QCOMPARE(edit("currentEdit")->text(), QStringLiteral("100"));
}

// A main window made on its own, with no dialogs connected: its links and
// keys ask for their dialogs, nothing opens, and nothing breaks.
void TestMainWindow::linksWithoutDialogsOpenNothing()
{
    QSignalSpy aboutAsked(m_form.get(), &MainWindow::aboutRequested);
    QSignalSpy referenceAsked(m_form.get(), &MainWindow::referenceRequested);
    for (const char *name : {"aboutLink", "referenceLink"}) {
        const QList<SeenBox> boxes = answerBoxes([&] { clickInto(control(name)); });
        QVERIFY(boxes.isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The check above sees only modal windows. This one also finds a visible window that does
        // not block the others.
        for (const QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!window->isVisible() || window == m_form.get());
    }
    key(Qt::Key_F1);
    key(Qt::Key_F1, Qt::ShiftModifier);
    // Each signal is counted twice: once for the click on its link and once for its key.
    QCOMPARE(aboutAsked.size(), 2);
    QCOMPARE(referenceAsked.size(), 2);
    // An ordinary edit at the end shows that the unanswered requests have left the window usable.
    clickInto(edit("currentEdit"));
    type(QStringLiteral("250"));
    QCOMPARE(edit("chargeTimeEdit")->text(), QStringLiteral(" 4.96"));
}

// The test class is declared in a .cpp file, so moc's output for it has to be included here;
// without it the Q_OBJECT members would be undefined when linking.
TOLVIK_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
