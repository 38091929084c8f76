// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window shows for an edit: the result, or the failure box's
// text; what Ctrl+C copies of that box; what a screen reader is told, and
// when.

#include "core/forms/main_form.h"

#include <QTest>

class TestMainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recalculate_data();
    void recalculate();
    void failureText_data();
    void failureText();
    void failureBoxCopy_data();
    void failureBoxCopy();
    void announcement_data();
    void announcement();
    void announcementDelay();
};

void TestMainForm::recalculate_data()
{
    QTest::addColumn<QByteArray>("capacity");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<bool>("failure");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("a result") << QByteArray("1000") << QByteArray("100") << false << QByteArray("16.00");
    QTest::newRow("a result with its leading blank")
        << QByteArray("1000") << QByteArray("250") << false << QByteArray(" 4.96");
    QTest::newRow("invalid current: -") << QByteArray("1000") << QByteArray("x") << false << QByteArray("-");
    QTest::newRow("empty capacity: -") << QByteArray("") << QByteArray("100") << false << QByteArray("-");
    QTest::newRow("invalid capacity with a zero current: -, no failure")
        << QByteArray("abc") << QByteArray("0") << false << QByteArray("-");
    // The failures' texts end in a period.
    QTest::newRow("zero current: division by zero")
        << QByteArray("1000") << QByteArray("0") << true << QByteArray("Floating point division by zero.");
    QTest::newRow("zero capacity and current: invalid operation")
        << QByteArray("0") << QByteArray("0") << true << QByteArray("Invalid floating point operation.");
}

void TestMainForm::recalculate()
{
    QFETCH(QByteArray, capacity);
    QFETCH(QByteArray, current);
    QFETCH(bool, failure);
    QFETCH(QByteArray, text);

    const auto shown = forms::recalculate(capacity.toStdString(), current.toStdString());
    QCOMPARE(std::holds_alternative<forms::FailureText>(shown), failure);
    const std::string &shownText =
        failure ? std::get<forms::FailureText>(shown).text : std::get<forms::ResultText>(shown).text;
    QCOMPARE(QByteArray::fromStdString(shownText), text);
}

void TestMainForm::failureText_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("text");

    // A period is added after a last character whose code is above '.'.
    QTest::newRow("a letter: period added")
        << QByteArray("Floating point division by zero") << QByteArray("Floating point division by zero.");
    QTest::newRow("'/', just after '.': period added") << QByteArray("a/") << QByteArray("a/.");
    QTest::newRow("a digit: period added") << QByteArray("code 5") << QByteArray("code 5.");
    QTest::newRow("a Cyrillic letter (UTF-8): period added")
        << QByteArray("\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0")
        << QByteArray("\xd0\x9e\xd1\x88\xd0\xb8\xd0\xb1\xd0\xba\xd0\xb0.");
    QTest::newRow("a period: kept as it is") << QByteArray("Done.") << QByteArray("Done.");
    QTest::newRow("'-', just before '.': kept") << QByteArray("a-") << QByteArray("a-");
    QTest::newRow("'!': kept") << QByteArray("Stop!") << QByteArray("Stop!");
    QTest::newRow("a blank: kept") << QByteArray("a ") << QByteArray("a ");
    QTest::newRow("empty stays empty") << QByteArray("") << QByteArray("");
}

void TestMainForm::failureText()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(forms::failureText(message.toStdString())), text);
}

void TestMainForm::failureBoxCopy_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("copied");

    QTest::newRow("the program's failure box")
        << QByteArray("Квармель") << QByteArray("Floating point division by zero.")
        << QByteArray("---------------------------\n"
                      "Квармель\n"
                      "---------------------------\n"
                      "Floating point division by zero.\n"
                      "---------------------------\n"
                      "OK   \n"
                      "---------------------------\n");
    QTest::newRow("empty caption and text: empty lines kept") << QByteArray("") << QByteArray("")
                                                              << QByteArray("---------------------------\n"
                                                                            "\n"
                                                                            "---------------------------\n"
                                                                            "\n"
                                                                            "---------------------------\n"
                                                                            "OK   \n"
                                                                            "---------------------------\n");
}

void TestMainForm::failureBoxCopy()
{
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, copied);
    QCOMPARE(QByteArray::fromStdString(forms::failureBoxCopy(caption.toStdString(), text.toStdString())), copied);
}

void TestMainForm::announcement_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("told");

    // The result field's label, a blank, the result without its leading blanks.
    QTest::newRow("leading blank dropped") << QByteArray(" 4.96") << QByteArray("Время заряда (ч): 4.96");
    QTest::newRow("several leading blanks dropped") << QByteArray("   7.00") << QByteArray("Время заряда (ч): 7.00");
    QTest::newRow("no leading blank") << QByteArray("16.00") << QByteArray("Время заряда (ч): 16.00");
    QTest::newRow("a sign kept") << QByteArray("-0.00") << QByteArray("Время заряда (ч): -0.00");
    QTest::newRow("an invalid result") << QByteArray("-") << QByteArray("Время заряда (ч): -");
}

void TestMainForm::announcement()
{
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, told);
    QCOMPARE(QByteArray::fromStdString(forms::announcement("Время заряда (ч):", result.toStdString())), told);
}

// A new result is told once it has stood for half a second.
void TestMainForm::announcementDelay()
{
    QCOMPARE(qint64(forms::AnnouncementDelay.count()), qint64(500));
}

QTEST_GUILESS_MAIN(TestMainForm)
#include "tst_main_form.moc"
