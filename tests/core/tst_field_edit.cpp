// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// What an edit may leave in an input field: one line, at most 65,536
// characters, the cursor just after what was inserted.

#include "core/forms/field_edit.h"

#include <QTest>

namespace {

// The most characters a field holds.
constexpr qsizetype Limit = 65536;
// A 10 MB paste.
constexpr qsizetype Huge = 10 * 1024 * 1024;

std::u16string_view utf16(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

} // namespace

class TestFieldEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptEdit_data();
    void acceptEdit();
};

void TestFieldEdit::acceptEdit_data()
{
    // The field's text after the edit, the cursor just after the text
    // inserted; whether the edit stands, and the text and cursor it leaves.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("cursor");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<qsizetype>("keptCursor");

    QTest::newRow("a key typed into an empty field") << "1" << qsizetype(1) << true << "1" << qsizetype(1);
    QTest::newRow("a key typed in the middle: the rest kept")
        << "1050" << qsizetype(3) << true << "1050" << qsizetype(3);
    QTest::newRow("a one-line paste") << "2300" << qsizetype(4) << true << "2300" << qsizetype(4);
    QTest::newRow("everything deleted") << "" << qsizetype(0) << true << "" << qsizetype(0);

    // A pasted text keeps its first line, whatever ends it, and the cursor
    // stays just after that line.
    QTest::newRow("LF: the first line") << "1000\n2000" << qsizetype(9) << true << "1000" << qsizetype(4);
    QTest::newRow("CR: the first line") << "1000\r2000" << qsizetype(9) << true << "1000" << qsizetype(4);
    QTest::newRow("CR LF: the first line") << "1000\r\n2000" << qsizetype(10) << true << "1000" << qsizetype(4);
    QTest::newRow("a spreadsheet cell, LF at its end") << "1000\n" << qsizetype(5) << true << "1000" << qsizetype(4);
    QTest::newRow("a spreadsheet cell, CR LF at its end") << "1000\r\n"
                                                          << qsizetype(6) << true << "1000" << qsizetype(4);
    QTest::newRow("three lines: the first alone") << "1\n2\r\n3" << qsizetype(6) << true << "1" << qsizetype(1);
    // "34\n56" pasted between "12" and "89".
    QTest::newRow("pasted in the middle: the text after the cursor kept")
        << "1234\n5689" << qsizetype(7) << true << "123489" << qsizetype(4);
    // "\n56" pasted between "12" and "89": an empty first line.
    QTest::newRow("a paste that starts with a line break inserts nothing")
        << "12\n5689" << qsizetype(5) << true << "1289" << qsizetype(2);

    QTest::newRow("cursor past the end: at the end") << "123" << qsizetype(10) << true << "123" << qsizetype(3);
    QTest::newRow("cursor past the end of a paste with a line break")
        << "12\n34" << qsizetype(99) << true << "12" << qsizetype(2);

    // The limit, counted on what the field would hold.
    const QString full(Limit, u'9');
    QTest::newRow("65536 characters: accepted") << full << Limit << true << full << Limit;
    QTest::newRow("65537 characters: refused")
        << QString(Limit + 1, u'9') << Limit + 1 << false << QString() << qsizetype(0);
    QTest::newRow("a key typed into a full field, before its last character: refused")
        << "1" + QString(Limit - 1, u'5') + "9" << Limit << false << QString() << qsizetype(0);
    QTest::newRow("a deletion from a full field: accepted")
        << QString(Limit - 1, u'9') << qsizetype(100) << true << QString(Limit - 1, u'9') << qsizetype(100);
    QTest::newRow("a first line of 65536, then more: the first line")
        << full + "\n123" << Limit + 4 << true << full << Limit;
    QTest::newRow("a first line of 65537, then more: refused")
        << QString(Limit + 1, u'9') + "\n123" << Limit + 5 << false << QString() << qsizetype(0);
    QTest::newRow("a 10 MB paste: refused") << QString(Huge, u'1') << Huge << false << QString() << qsizetype(0);
    QTest::newRow("a 10 MB paste into a field's middle: refused")
        << "12" + QString(Huge, u'1') + "89" << Huge + 2 << false << QString() << qsizetype(0);
    QTest::newRow("10 MB after a short first line: the first line")
        << "250\n" + QString(Huge, u'1') << Huge + 4 << true << "250" << qsizetype(3);
}

void TestFieldEdit::acceptEdit()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, cursor);
    QFETCH(bool, accepted);
    QFETCH(QString, kept);
    QFETCH(qsizetype, keptCursor);

    const auto edited = forms::acceptEdit(utf16(text), std::size_t(cursor));
    QCOMPARE(edited.has_value(), accepted);
    if (!accepted)
        return;
    const QString result = QString::fromStdU16String(edited->text);
    QCOMPARE(result.size(), kept.size());
    QCOMPARE(result.left(40), kept.left(40));
    QVERIFY(result == kept);
    QCOMPARE(qsizetype(edited->cursor), keptCursor);
}

QTEST_GUILESS_MAIN(TestFieldEdit)
#include "tst_field_edit.moc"
