// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts pasted into the input fields against their rules: with control
// characters, NUL, non-ASCII digits and direction marks, with line breaks,
// and up to their bound and past it (`paste`, in the everyday gui run); 10 MB
// (`hugePaste`, in the soak run); and dropped (`drop`, in the everyday run).
// Each gives "-" or the right number, or is refused whole, with one beep,
// when past the fields' bound, and the window goes on working.

#include "qt/controls/number_edit.h"
#include "qt/forms/main_window.h"
#include "support/modal_boxes.h"
#include "support/test_main.h"
#include "support/wait.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void paste_data();
    void paste();
    void hugePaste_data();
    void hugePaste();
    void drop_data();
    void drop();

private:
    static void addColumns();
    void pasteAndCheck();

    NumberEdit *edit(const QString &name) const { return m_form->findChild<NumberEdit *>(name); }

    std::unique_ptr<MainWindow> m_form;
};

void TestBadInput::init()
{
    m_form = std::make_unique<MainWindow>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), waitDeadline()));
}

void TestBadInput::cleanup()
{
    m_form.reset();
}

void TestBadInput::addColumns()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("atEnd"); // pasted after the field's text, not in its place
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fieldText"); // null: the text as pasted
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("refusals"); // beeps
}

void TestBadInput::paste_data()
{
    addColumns();
    const QString capacity = QStringLiteral("capacityEdit");
    const QString current = QStringLiteral("currentEdit");
    QTest::newRow("control character") << current << false << QStringLiteral("25\x01") << QString() << "-" << 0;
    QTest::newRow("escape sequence") << capacity << false << QStringLiteral("\x1b[2J1000") << QString() << "-" << 0;
    QTest::newRow("NUL inside") << current << false << QString::fromUtf16(u"2\u00005", 3) << QString() << "-" << 0;
    QTest::newRow("NUL at the end") << current << false << QString::fromUtf16(u"25\u0000", 3) << QString() << "-" << 0;
    QTest::newRow("Arabic-Indic digits") << current << false << QStringLiteral("٢٥٠") << QString() << "-" << 0;
    QTest::newRow("full-width digits") << capacity << false << QStringLiteral("１０００") << QString() << "-" << 0;
    QTest::newRow("right-to-left mark first")
        << current << false << QStringLiteral("\u200F250") << QString() << "-" << 0;
    QTest::newRow("right-to-left override inside")
        << current << false << QStringLiteral("2\u202E50") << QString() << "-" << 0;
    QTest::newRow("non-breaking space first")
        << capacity << false << QStringLiteral("\u00A01000") << QString() << "-" << 0;
    QTest::newRow("lone surrogate") << current << false << QString(QChar(0xD800)) << QString() << "-" << 0;

    // A line break ends what is pasted, as in a classic single-line edit.
    QTest::newRow("LF at the end: the first line") << current << false << "250\n"
                                                   << "250"
                                                   << " 4.96" << 0;
    QTest::newRow("CR LF at the end: the first line") << current << false << "250\r\n"
                                                      << "250"
                                                      << " 4.96" << 0;
    QTest::newRow("LF, then more: the first line") << capacity << false << "2300\nabc"
                                                   << "2300"
                                                   << "54.74" << 0;
    QTest::newRow("CR inside, pasted at the end: the first line") << current << true << "0\r9"
                                                                  << "1000"
                                                                  << " 1.06" << 0;

    // Up to the bound a text is taken whole and computed (Qt's default limit
    // of 32767 would cut it); past it the paste is refused whole, with one
    // beep, and nothing is computed.
    const int bound = 65536;
    const QString fullCurrent = QString(bound - 3, u'0') + QStringLiteral("250");
    QTest::newRow("up to the bound: taken and computed")
        << current << false << fullCurrent << QString() << " 4.96" << 0;
    QTest::newRow("one past the bound: refused whole")
        << current << false << QString(bound - 2, u'0') + QStringLiteral("250") << "100"
        << "16" << 1;
    QTest::newRow("one past the bound with the field's text: refused")
        << capacity << true << QString(bound - 3, u'0') << "1000"
        << "16" << 1;
}

void TestBadInput::paste()
{
    pasteAndCheck();
}

// Qt copies the inserted text once for each character it keeps, up to the
// fields' bound: a paste costs a fraction of a second, but some 30 s under
// AddressSanitizer, which checks every copy, and minutes on a busy machine.
// One refused paste and one of a first line take the two paths.
void TestBadInput::hugePaste_data()
{
    addColumns();
    constexpr int tenMegabytes = 10 * 1000 * 1000;
    QTest::newRow("10 MB of zeros, then 250, as the current: refused")
        << "currentEdit" << false << QString(tenMegabytes, u'0') + QStringLiteral("250") << "100"
        << "16" << 1;
    QTest::newRow("10 MB of one line after a first: the first line")
        << "currentEdit" << false << QStringLiteral("250\n") + QString(tenMegabytes, u'9') << "250"
        << " 4.96" << 0;
}

void TestBadInput::hugePaste()
{
    pasteAndCheck();
}

void TestBadInput::drop_data()
{
    addColumns();
    constexpr int megabyte = 1000 * 1000;
    QTest::newRow("1 MB of nines onto the current: refused") << "currentEdit" << false << QString(megabyte, u'9') << ""
                                                             << "-" << 1;
    QTest::newRow("1 MB of one line after a first onto the current: the first line")
        << "currentEdit" << false << QStringLiteral("250\n") + QString(megabyte, u'9') << "250"
        << " 4.96" << 0;
    QTest::newRow("a number onto the capacity") << "capacityEdit" << false << "2300" << QString() << "54.74" << 0;
}

// A text dropped onto an emptied field: as a paste, from a drag that began
// elsewhere.
void TestBadInput::drop()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, fieldText);
    QFETCH(QString, result);
    QFETCH(int, refusals);

    NumberEdit *target = edit(field);
    QTest::mouseClick(target, Qt::LeftButton); // selects all
    QTest::keyClick(target, Qt::Key_Delete);
    QSignalSpy refused(target, &NumberEdit::editRefused);
    QMimeData data;
    data.setText(text);
    const QPointF at = target->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    const QList<SeenBox> boxes = answerBoxes([&] { QApplication::sendEvent(target, &dropped); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(target->text(), fieldText.isNull() ? text : fieldText);
    QCOMPARE(edit(QStringLiteral("chargeTimeEdit"))->text(), result);
    QCOMPARE(refused.size(), refusals);
}

void TestBadInput::pasteAndCheck()
{
    QFETCH(QString, field);
    QFETCH(bool, atEnd);
    QFETCH(QString, text);
    QFETCH(QString, fieldText);
    QFETCH(QString, result);
    QFETCH(int, refusals);

    NumberEdit *target = edit(field);
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(target, Qt::LeftButton); // selects all
    if (atEnd)
        QTest::keyClick(target, Qt::Key_End);
    QSignalSpy refused(target, &NumberEdit::editRefused);
    const QList<SeenBox> boxes = answerBoxes([&] { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); });
    QVERIFY(boxes.isEmpty());
    const QString expected = fieldText.isNull() ? text : fieldText;
    QCOMPARE(target->text().size(), expected.size());
    QCOMPARE(target->text(), expected);
    QCOMPARE(edit(QStringLiteral("chargeTimeEdit"))->text(), result);
    QCOMPARE(refused.size(), refusals);

    // The window goes on working: a fresh number computes as usual.
    QTest::mouseClick(target, Qt::LeftButton);
    const bool capacity = field == QLatin1String("capacityEdit");
    QTest::keyClicks(target, capacity ? QStringLiteral("1000") : QStringLiteral("250"));
    QCOMPARE(edit(QStringLiteral("chargeTimeEdit"))->text(),
             capacity ? QStringLiteral("16.00") : QStringLiteral(" 4.96"));
}

TOLVIK_TEST_MAIN(TestBadInput)
#include "tst_bad_input.moc"
