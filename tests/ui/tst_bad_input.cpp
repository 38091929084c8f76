// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile texts pasted into the input fields: with control characters, NUL,
// non-ASCII digits and direction marks (`paste`, in the everyday gui run), and
// huge (`hugePaste`, in the soak run); and dropped (`drop`, in the everyday
// run). Each gives "-" or the right number, or is refused whole, with one beep,
// when past the fields' bound, and the window goes on working.

#include "support/modal_boxes.h"
#include "support/test_main.h"
#include "ui/Unit1.h"
#include "ui/controls.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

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

    QLineEdit *edit(const char *name) const { return m_form->findChild<QLineEdit *>(QLatin1String(name)); }

    std::unique_ptr<TForm1> m_form;
};

void TestBadInput::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestBadInput::cleanup()
{
    m_form.reset();
}

void TestBadInput::addColumns()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fieldText"); // null: the text as pasted
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("refusals"); // beeps
}

void TestBadInput::paste_data()
{
    addColumns();
    QTest::newRow("control character") << "Edit2" << QStringLiteral("25\x01") << QString() << "-" << 0;
    QTest::newRow("escape sequence") << "Edit1" << QStringLiteral("\x1b[2J1000") << QString() << "-" << 0;
    QTest::newRow("NUL inside") << "Edit2" << QString::fromUtf16(u"2\u00005", 3) << QString() << "-" << 0;
    QTest::newRow("NUL at the end") << "Edit2" << QString::fromUtf16(u"25\u0000", 3) << QString() << "-" << 0;
    QTest::newRow("Arabic-Indic digits") << "Edit2" << QStringLiteral("٢٥٠") << QString() << "-" << 0;
    QTest::newRow("full-width digits") << "Edit1" << QStringLiteral("１０００") << QString() << "-" << 0;
    QTest::newRow("right-to-left mark first") << "Edit2" << QStringLiteral("\u200F250") << QString() << "-" << 0;
    QTest::newRow("right-to-left override inside") << "Edit2" << QStringLiteral("2\u202E50") << QString() << "-" << 0;
    QTest::newRow("non-breaking space first") << "Edit1" << QStringLiteral("\u00A01000") << QString() << "-" << 0;
    QTest::newRow("lone surrogate") << "Edit2" << QString(QChar(0xD800)) << QString() << "-" << 0;
    QTest::newRow("line break: the first line") << "Edit2" << QStringLiteral("250\n") << "250"
                                                << " 4.96" << 0;
}

void TestBadInput::paste()
{
    pasteAndCheck();
}

void TestBadInput::hugePaste_data()
{
    addColumns();
    constexpr int tenMegabytes = 10 * 1000 * 1000;
    // Refused: the field keeps its text, and nothing is computed.
    QTest::newRow("10 MB of zeros, then 250, as the current")
        << "Edit2" << QString(tenMegabytes, u'0') + QStringLiteral("250") << "100"
        << "16" << 1;
    // Qt copies the inserted text once for each character it keeps, up to the
    // fields' bound: a paste costs a fraction of a second, but some 30 s under
    // AddressSanitizer, which checks every copy, and minutes on a busy
    // machine. There, one refused paste and one of a first line are all the
    // rows, well inside QtTest's 5 minutes a test; they take the two paths.
#if !defined(__SANITIZE_ADDRESS__)
    QTest::newRow("10 MB of blanks, then 2300, as the capacity")
        << "Edit1" << QString(tenMegabytes, u' ') + QStringLiteral("2300") << "1000"
        << "16" << 1;
    QTest::newRow("10 MB of letters as the capacity") << "Edit1" << QString(tenMegabytes, u'x') << "1000"
                                                      << "16" << 1;
    QTest::newRow("10 MB of nines as the current") << "Edit2" << QString(tenMegabytes, u'9') << "100"
                                                   << "16" << 1;
#endif
    QTest::newRow("10 MB of one line after a first: the first line")
        << "Edit2" << QStringLiteral("250\n") + QString(tenMegabytes, u'9') << "250"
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
    QTest::newRow("1 MB of nines onto the current: refused") << "Edit2" << QString(megabyte, u'9') << ""
                                                             << "-" << 1;
    QTest::newRow("1 MB of one line after a first onto the current: the first line")
        << "Edit2" << QStringLiteral("250\n") + QString(megabyte, u'9') << "250"
        << " 4.96" << 0;
    QTest::newRow("a number onto the capacity") << "Edit1"
                                                << "2300" << QString() << "54.74" << 0;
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

    auto *target = static_cast<TEdit *>(edit(field.toLatin1().constData()));
    QTest::mouseClick(target, Qt::LeftButton); // selects all
    QTest::keyClick(target, Qt::Key_Delete);
    QSignalSpy refused(target, &TEdit::editRefused);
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
    QCOMPARE(edit("Edit3")->text(), result);
    QCOMPARE(refused.size(), refusals);
}

void TestBadInput::pasteAndCheck()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, fieldText);
    QFETCH(QString, result);
    QFETCH(int, refusals);

    auto *target = static_cast<TEdit *>(edit(field.toLatin1().constData()));
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(target, Qt::LeftButton);
    QSignalSpy refused(target, &TEdit::editRefused);
    const QList<SeenBox> boxes = answerBoxes([&] { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(target->text(), fieldText.isNull() ? text : fieldText);
    QCOMPARE(edit("Edit3")->text(), result);
    QCOMPARE(refused.size(), refusals);

    // The window goes on working: a fresh number computes as usual.
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClicks(target, field == QLatin1String("Edit1") ? QStringLiteral("1000") : QStringLiteral("250"));
    QCOMPARE(edit("Edit3")->text(),
             field == QLatin1String("Edit1") ? QStringLiteral("16.00") : QStringLiteral(" 4.96"));
}

TOLVIK_TEST_MAIN(TestBadInput)
#include "tst_bad_input.moc"
