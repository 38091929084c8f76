// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The About and reference dialogs, shown modally and driven by real events.

#include "qt/controls/program_icon.h"
#include "qt/forms/about_dialog.h"
#include "qt/forms/main_window.h"
#include "qt/forms/reference_dialog.h"
#include "support/modal_boxes.h"
#include "support/test_main.h"
#include "support/wait.h"
#include "tolvik.xpm" // res/: the program icon's 32 px drawing

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Shows `dialog` modally, runs `actions` once it is the active modal window,
// and tells whether the actions closed it. (The actions look at the dialog's
// own focus widget: that is where the keys go. Under Wine, Qt is not always
// told that the window system activated the dialog, and the application's
// focus widget then stays null.) A dialog left open is closed
// with its OK button afterwards, so the test goes on.
bool execClosedBy(QDialog &dialog, const std::function<void()> &actions)
{
    bool closedByActions = false;
    const AtNextTurn atNextTurn([&] {
        if (!QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog && dialog.isActiveWindow(); },
                             waitDeadline()))
            qFatal("the dialog did not become the active modal window");
        actions();
        // Key and mouse events are handled as they are sent; what they post
        // (a close, a deferred hide) runs here.
        QCoreApplication::processEvents();
        closedByActions = !dialog.isVisible();
        if (!closedByActions)
            dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    dialog.exec();
    return closedByActions;
}

// A dialog as the program creates it, hidden, with its form built (as its
// first showing would build it) so that its controls can be looked at.
std::unique_ptr<QDialog> makeDialog(const QString &name)
{
    std::unique_ptr<QDialog> dialog;
    if (name == QLatin1String("AboutDialog"))
        dialog = std::make_unique<AboutDialog>();
    else
        dialog = std::make_unique<ReferenceDialog>();
    dialog->ensurePolished();
    return dialog;
}

QStringList lines(const QString &text)
{
    return text.split(u'\n');
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window_data();
    void window();
    void layout_data();
    void layout();
    void aboutContent();
    void aboutAddressClick();
    void referenceTextShape();
    void referenceTextFitsWithoutScrolling();
    void referenceTextCanBeCopied();
    void closing_data();
    void closing();
    void keysThatDoNotClose_data();
    void keysThatDoNotClose();
    void focusMemory_data();
    void focusMemory();
    void focusFrameAtFirstOpening_data();
    void focusFrameAtFirstOpening();
    void referenceTextHasSunkenBorder();
};

void TestDialogs::window_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("About") << "AboutDialog"
                           << "О программе..." << QRect(556, 417, 261, 157);
    QTest::newRow("reference") << "ReferenceDialog"
                               << "Дополнительная информация" << QRect(318, 241, 425, 332);
}

void TestDialogs::window()
{
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QRect, geometry);

    const auto dialog = makeDialog(form);
    QVERIFY(!dialog->isVisible()); // created hidden
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(QRect(dialog->pos(), dialog->size()), geometry);
    QCOMPARE(dialog->minimumSize(), geometry.size());
    QCOMPARE(dialog->maximumSize(), geometry.size());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey()); // no icon of its own

    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(!ok->autoDefault());
    QVERIFY(!ok->isDefault());
}

void TestDialogs::layout_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("About iconImage") << "AboutDialog"
                                     << "iconImage" << QRect(16, 16, 32, 32);
    QTest::newRow("About aboutText") << "AboutDialog"
                                     << "aboutText" << QRect(72, 16, 145, 81);
    QTest::newRow("About addressLink") << "AboutDialog"
                                       << "addressLink" << QRect(72, 104, 176, 13);
    QTest::newRow("About okButton") << "AboutDialog"
                                    << "okButton" << QRect(184, 128, 75, 25);
    QTest::newRow("reference referenceText") << "ReferenceDialog"
                                             << "referenceText" << QRect(0, 0, 425, 281);
    QTest::newRow("reference okButton") << "ReferenceDialog"
                                        << "okButton" << QRect(176, 296, 75, 25);
}

void TestDialogs::layout()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    const auto dialog = makeDialog(form);
    auto *widget = dialog->findChild<QWidget *>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->parentWidget(), dialog.get());
    // The font the program carries, whatever the system has.
    QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("FreeSans"));
}

void TestDialogs::aboutContent()
{
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, waitDeadline()));

    // The image is the program's icon, the main window's, from the same
    // drawing, 32 px at the screen's scale.
    const auto *image = about.findChild<QLabel *>(QStringLiteral("iconImage"));
    const qreal scale = about.devicePixelRatioF();
    QCOMPARE(image->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(image->pixmap().toImage(), programIcon().pixmap(QSize(32, 32), scale).toImage());
    QCOMPARE(programIcon().pixmap(QSize(32, 32), 1.0).toImage(),
             QImage(tolvik_xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // At scale 2 the image has a drawing of its own at 64 px, not the 32 px
    // one enlarged.
    const QImage atScale2 = programIcon().pixmap(QSize(32, 32), 2.0).toImage();
    QCOMPARE(atScale2.size(), QSize(64, 64));
    QVERIFY(atScale2 != programIcon()
                            .pixmap(QSize(32, 32), 1.0)
                            .toImage()
                            .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QCOMPARE(image->pixmap().toImage(), MainWindow().windowIcon().pixmap(QSize(32, 32), scale).toImage());

    auto *text = about.findChild<QPlainTextEdit *>(QStringLiteral("aboutText"));
    const QStringList textLines = lines(text->toPlainText());
    QCOMPARE(textLines.size(), 6);
    QCOMPARE(textLines[0], QStringLiteral("Программа для расчёта "));
    QCOMPARE(textLines[1], QStringLiteral("продолжительности заряда "));
    QCOMPARE(textLines[2], QStringLiteral("аккумуляторов."));
    QCOMPARE(textLines[3], QString());
    QVERIFY(!textLines[4].trimmed().isEmpty());
    QVERIFY(textLines[5].contains(QLatin1String("2026")));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->frameShape(), QFrame::NoFrame);
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(text->viewport()->palette().color(text->viewport()->backgroundRole()),
             about.palette().color(QPalette::Button));

    // All six lines visible, none wrapped.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    QVERIFY(text->cursorRect(end).bottom() < text->viewport()->height());
    QCOMPARE(text->verticalScrollBar()->maximum(), 0);

    // The program's page, by the form's plain http.
    const auto *address = about.findChild<QLabel *>(QStringLiteral("addressLink"));
    QCOMPARE(address->text(), QStringLiteral("http://tolvik.example.org/doc/tolvik/"));
    QVERIFY(address->fontMetrics().horizontalAdvance(address->text()) <= address->width());
    QVERIFY(address->font().underline());
    QCOMPARE(address->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(address->cursor().shape(), Qt::PointingHandCursor);
}

// A click on the address changes nothing in the dialog; the address goes to
// the clipboard.
void TestDialogs::aboutAddressClick()
{
    AboutDialog about;
    about.ensurePolished();
    QGuiApplication::clipboard()->clear();
    auto *address = about.findChild<QLabel *>(QStringLiteral("addressLink"));
    const bool closed = execClosedBy(about, [&] {
        QTest::mouseClick(address, Qt::LeftButton);
        QCOMPARE(about.focusWidget(), about.findChild<QWidget *>(QStringLiteral("okButton")));
    });
    QVERIFY(!closed);
    QCOMPARE(QGuiApplication::clipboard()->text(), address->text());
}

// The reference text's shape (res/reference.txt): two paragraphs in 21 hard
// lines of at most 76 characters, each paragraph's first line indented by
// eight blanks, every line but a paragraph's last ending with a blank.
void TestDialogs::referenceTextShape()
{
    QFile file(QFINDTESTDATA("../res/reference.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.endsWith(u'\n'));
    const QStringList textLines = lines(text.chopped(1));
    QCOMPARE(textLines.size(), 21);

    const QString indent(8, u' ');
    int paragraphs = 0;
    for (qsizetype i = 0; i < textLines.size(); ++i) {
        const QString &line = textLines[i];
        QVERIFY2(line.size() <= 76, qPrintable(line));
        const bool startsParagraph = line.startsWith(indent);
        if (startsParagraph) {
            ++paragraphs;
            QVERIFY(line.at(8) != u' ');
        } else {
            QVERIFY2(!line.startsWith(u' '), qPrintable(line));
        }
        const bool lastOfParagraph = i + 1 == textLines.size() || textLines[i + 1].startsWith(indent);
        QVERIFY2(line.endsWith(u' ') != lastOfParagraph, qPrintable(line));
        QVERIFY(!line.endsWith(QLatin1String("  ")));
        for (const QChar c : line)
            QVERIFY(c.isPrint());
    }
    QVERIFY(textLines[0].startsWith(indent));
    QCOMPARE(paragraphs, 2);

    ReferenceDialog reference;
    reference.ensurePolished();
    QCOMPARE(reference.findChild<QTextEdit *>(QStringLiteral("referenceText"))->toPlainText(), text.chopped(1));
}

void TestDialogs::referenceTextFitsWithoutScrolling()
{
    ReferenceDialog reference;
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference, waitDeadline()));
    auto *rich = reference.findChild<QTextEdit *>(QStringLiteral("referenceText"));
    QVERIFY(rich->isReadOnly());
    QCOMPARE(rich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(rich->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(rich->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(rich->frameShadow(), QFrame::Sunken);

    for (QTextBlock block = rich->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    QVERIFY(rich->document()->documentLayout()->documentSize().height() <= rich->viewport()->height());
    QCOMPARE(rich->verticalScrollBar()->maximum(), 0);
}

void TestDialogs::referenceTextCanBeCopied()
{
    ReferenceDialog reference;
    reference.ensurePolished();
    QGuiApplication::clipboard()->clear();
    auto *rich = reference.findChild<QTextEdit *>(QStringLiteral("referenceText"));
    const bool closed = execClosedBy(reference, [&] {
        QTest::mouseClick(rich, Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(reference.focusWidget(), rich);
        QTest::keyClick(rich, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(rich, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClicks(rich, QStringLiteral("xyz"));
    });
    QVERIFY(!closed);
    QCOMPARE(QGuiApplication::clipboard()->text(), rich->toPlainText());
    QVERIFY(!rich->toPlainText().contains(QLatin1String("xyz")));
}

void TestDialogs::closing_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("how");

    for (const char *form : {"AboutDialog", "ReferenceDialog"}) {
        for (const char *how : {"click OK", "Enter on OK", "keypad Enter on OK", "Space on OK", "close box"})
            QTest::addRow("%s, %s", form, how) << form << how;
    }
}

void TestDialogs::closing()
{
    QFETCH(QString, form);
    QFETCH(QString, how);

    const auto dialog = makeDialog(form);
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
    const bool closed = execClosedBy(*dialog, [&] {
        QCOMPARE(dialog->focusWidget(), ok); // the first opening focuses OK
        if (how == QLatin1String("click OK"))
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (how == QLatin1String("Enter on OK"))
            QTest::keyClick(ok, Qt::Key_Return);
        else if (how == QLatin1String("keypad Enter on OK"))
            QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("Space on OK"))
            QTest::keyClick(ok, Qt::Key_Space);
        else
            dialog->windowHandle()->close(); // what the window manager's close request does
    });
    QVERIFY(closed);
}

// No default or cancel button: Escape anywhere, and Enter outside OK, leave
// the dialog open.
void TestDialogs::keysThatDoNotClose_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");

    QTest::newRow("About, Escape on OK") << "AboutDialog"
                                         << "okButton" << int(Qt::Key_Escape);
    QTest::newRow("About, Escape in the text") << "AboutDialog"
                                               << "aboutText" << int(Qt::Key_Escape);
    QTest::newRow("About, Enter in the text") << "AboutDialog"
                                              << "aboutText" << int(Qt::Key_Return);
    QTest::newRow("About, keypad Enter in the text") << "AboutDialog"
                                                     << "aboutText" << int(Qt::Key_Enter);
    QTest::newRow("reference, Escape on OK") << "ReferenceDialog"
                                             << "okButton" << int(Qt::Key_Escape);
    QTest::newRow("reference, Escape in the text") << "ReferenceDialog"
                                                   << "referenceText" << int(Qt::Key_Escape);
    QTest::newRow("reference, Enter in the text") << "ReferenceDialog"
                                                  << "referenceText" << int(Qt::Key_Return);
    QTest::newRow("reference, keypad Enter in the text") << "ReferenceDialog"
                                                         << "referenceText" << int(Qt::Key_Enter);
}

void TestDialogs::keysThatDoNotClose()
{
    QFETCH(QString, form);
    QFETCH(QString, target);
    QFETCH(int, key);

    const auto dialog = makeDialog(form);
    auto *widget = dialog->findChild<QWidget *>(target);
    const QString textBefore = widget->property("plainText").toString();
    const bool closed = execClosedBy(*dialog, [&] {
        if (target != QLatin1String("okButton"))
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab); // OK -> the text
        QCOMPARE(dialog->focusWidget(), widget);
        QTest::keyClick(widget, Qt::Key(key));
    });
    QVERIFY(!closed);
    QCOMPARE(widget->property("plainText").toString(), textBefore);
}

// First opening: focus on OK. Later openings: the control that had the focus
// when the dialog was last closed.
void TestDialogs::focusMemory_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("About") << "AboutDialog"
                           << "aboutText";
    QTest::newRow("reference") << "ReferenceDialog"
                               << "referenceText";
}

void TestDialogs::focusMemory()
{
    QFETCH(QString, form);
    QFETCH(QString, text);

    const auto dialog = makeDialog(form);
    QWidget *ok = dialog->findChild<QWidget *>(QStringLiteral("okButton"));
    QWidget *textControl = dialog->findChild<QWidget *>(text);
    QWidget *focusAtOpening = nullptr;

    QVERIFY(execClosedBy(*dialog, [&] {
        focusAtOpening = dialog->focusWidget();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), textControl);
        dialog->windowHandle()->close();
    }));
    QCOMPARE(focusAtOpening, ok);

    QVERIFY(execClosedBy(*dialog, [&] {
        focusAtOpening = dialog->focusWidget();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Return);
    }));
    QCOMPARE(focusAtOpening, textControl);

    QVERIFY(execClosedBy(*dialog, [&] {
        focusAtOpening = dialog->focusWidget();
        QTest::keyClick(ok, Qt::Key_Space);
    }));
    QCOMPARE(focusAtOpening, ok);
}

void TestDialogs::focusFrameAtFirstOpening_data()
{
    focusMemory_data();
}

// At the first opening the focused OK is drawn with its focus frame: it looks
// different from the same button once a click has taken the focus elsewhere.
void TestDialogs::focusFrameAtFirstOpening()
{
    QFETCH(QString, form);
    QFETCH(QString, text);

    const auto dialog = makeDialog(form);
    QWidget *ok = dialog->findChild<QWidget *>(QStringLiteral("okButton"));
    QWidget *textControl = dialog->findChild<QWidget *>(text);
    QImage focused;
    QImage unfocused;
    bool activated = false;
    execClosedBy(*dialog, [&] {
        QCOMPARE(dialog->focusWidget(), ok);
        // A focus frame is drawn in the active window, once Qt is told it is.
        activated = QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog.get(); }, waitDeadline());
        if (!activated)
            return;
        focused = ok->grab().toImage();
        QTest::mouseClick(textControl, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(dialog->focusWidget(), textControl);
        unfocused = ok->grab().toImage();
    });
    if (!activated)
        QSKIP("the window system did not tell Qt that it activated the dialog (as Wine may not)");
    QVERIFY(!focused.isNull());
    QVERIFY(focused != unfocused);
}

// The reference text's single sunken border: darker along the top and left
// than along the bottom and right.
void TestDialogs::referenceTextHasSunkenBorder()
{
    const auto dialog = makeDialog(QStringLiteral("ReferenceDialog"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), waitDeadline()));
    auto *rich = dialog->findChild<QWidget *>(QStringLiteral("referenceText"));
    const QImage image = rich->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const int along : {image.height() / 2, 5}) {
        QVERIFY(image.pixelColor(0, along).lightness() < image.pixelColor(right, along).lightness());
        QVERIFY(image.pixelColor(along, 0).lightness() < image.pixelColor(along, bottom).lightness());
    }
}

TOLVIK_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
