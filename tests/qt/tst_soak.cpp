// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// 100,000 keystrokes through the real main window: typing, deleting, pasting
// valid and invalid numbers, and now and then a zero current whose message box
// is answered. Memory must not grow past the first thousand keystrokes by
// more than 1 MiB, and Qt must print no warning. Then a thousand message
// boxes in a row, with the same bound on memory.
//
// QLineEdit keeps an unbounded undo history (some 36 bytes a keystroke here,
// 3.6 MiB over the run); it is Qt's, not a leak, and setting a field's text
// clears it. The test clears it every thousand keystrokes, so that what it
// measures is the program's own memory.

#include "qt/forms/main_window.h"
#include "support/test_main.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {

// The resident set size in bytes, from Linux's /proc; -1 elsewhere.
long long residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return -1;
}

double mebibytes(long long bytes)
{
    return static_cast<double>(bytes) / (1024 * 1024);
}

// The integer a field's text stands for, by the reading rule, for the texts
// the soak makes: leading blanks, a minus, then decimal digits or "$" and hex
// digits; nothing else is a number.
std::optional<long long> fieldValue(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    const bool negative = at < text.size() && text[at] == u'-';
    if (negative)
        ++at;
    const bool hex = at < text.size() && text[at] == u'$';
    if (hex)
        ++at;
    const QString digits = text.mid(at);
    static const QRegularExpression decimalDigits(QStringLiteral("^[0-9]{1,12}$"));
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{1,12}$"));
    if (!(hex ? hexDigits : decimalDigits).match(digits).hasMatch())
        return std::nullopt;
    const long long magnitude = digits.toLongLong(nullptr, hex ? 16 : 10);
    if (hex) {
        if (magnitude > 0xFFFFFFFFLL)
            return std::nullopt;
        // The 32 bits as a signed number, negated modulo 2^32.
        const auto bits = static_cast<quint32>(negative ? 0x100000000LL - magnitude : magnitude);
        return static_cast<qint32>(bits);
    }
    if (magnitude > (negative ? 2147483648LL : 2147483647LL))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

// Whether `shown` is the charge time for these fields as the program writes
// it: "-" for a text that is no number; else capacity / current x
// (1 + 0.06 x capacity / current), here in the platform's long double,
// written with two decimals in at least five characters. The last decimal may
// differ by one: the program's own writing rounds twice.
bool isChargeTime(const QString &shown, const QString &capacityText, const QString &currentText)
{
    const std::optional<long long> capacity = fieldValue(capacityText);
    const std::optional<long long> current = capacity ? fieldValue(currentText) : std::nullopt;
    if (!capacity || !current)
        return shown == QLatin1String("-");
    static const QRegularExpression written(QStringLiteral("^ *-?[0-9]+\\.[0-9]{2}$"));
    if (shown.size() < 5 || !written.match(shown).hasMatch())
        return false;
    const auto c = static_cast<long double>(*capacity);
    const auto i = static_cast<long double>(*current);
    const auto hours = static_cast<double>(c / i * (c * 0.06L / i + 1));
    return std::abs(shown.toDouble() - hours) <= 0.0051 + std::abs(hours) * 1e-15;
}

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings.append(message);
    previousHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hundredThousandKeystrokes();
    void messageBoxes();
};

void TestSoak::hundredThousandKeystrokes()
{
    if (residentBytes() < 0)
        QSKIP("no reading of the resident memory on this platform");

    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, waitDeadline()));
    auto *capacity = form.findChild<QLineEdit *>(QStringLiteral("capacityEdit"));
    auto *current = form.findChild<QLineEdit *>(QStringLiteral("currentEdit"));
    auto *result = form.findChild<QLineEdit *>(QStringLiteral("chargeTimeEdit"));

    // Answers every message box as soon as it shows.
    int boxes = 0;
    QTimer answer;
    answer.setInterval(1);
    connect(&answer, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();

    warnings.clear();
    previousHandler = qInstallMessageHandler(recordWarnings);

    // One keystroke, and the check that it did what the user saw: an edit
    // shows the calculation's text, or a box and the previous text.
    int keystrokes = 0;
    const auto press = [&](QLineEdit *field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QString textBefore = field->text();
        const QString resultBefore = result->text();
        const int boxesBefore = boxes;
        QTest::keyClick(field, key, modifiers);
        ++keystrokes;
        if (field->text() == textBefore)
            return;
        // A zero current with a capacity that is a number is a fault: a box,
        // and the result as it was.
        if (fieldValue(capacity->text()) && fieldValue(current->text()) == 0) {
            QCOMPARE(result->text(), resultBefore);
            QCOMPARE(boxes, boxesBefore + 1);
        } else {
            QVERIFY2(
                isChargeTime(result->text(), capacity->text(), current->text()),
                qPrintable(
                    QStringLiteral("'%1' for '%2' and '%3'").arg(result->text(), capacity->text(), current->text())));
            QCOMPARE(boxes, boxesBefore);
        }
    };

    const QStringList pastes = {QStringLiteral("2300"), QStringLiteral("$3E8"), QStringLiteral(" 170"),
                                QStringLiteral("1.5"),  QStringLiteral("abc"),  QStringLiteral("-")};
    QRandomGenerator random(20261215);
    constexpr int total = 100'000;
    constexpr int baselineAt = 1'000;
    long long baseline = -1;
    int nextHistoryReset = 1000;
    while (keystrokes < total) {
        if (baseline < 0 && keystrokes >= baselineAt)
            baseline = residentBytes();
        QLineEdit *field = random.bounded(2) == 0 ? capacity : current;
        const quint32 action = random.bounded(300);
        if (action == 0) {
            // A zero current, every few hundred keys.
            press(current, Qt::Key_A, Qt::ControlModifier);
            press(current, Qt::Key_0);
        } else if (field->text().size() > 9) {
            press(field, Qt::Key_A, Qt::ControlModifier);
            press(field, Qt::Key_Delete);
        } else if (action < 180) {
            press(field, Qt::Key(Qt::Key_0 + random.bounded(10)));
        } else if (action < 210) {
            press(field, Qt::Key_Backspace);
        } else if (action < 240) {
            press(field, Qt::Key_Home);
            press(field, Qt::Key_Delete);
        } else {
            QGuiApplication::clipboard()->setText(pastes[random.bounded(pastes.size())]);
            press(field, Qt::Key_A, Qt::ControlModifier);
            press(field, Qt::Key_V, Qt::ControlModifier);
        }
        if (QTest::currentTestFailed())
            return;
        if (keystrokes >= nextHistoryReset) {
            capacity->setText(capacity->text());
            current->setText(current->text());
            nextHistoryReset += 1000;
        }
    }
    const long long final = residentBytes();
    qInstallMessageHandler(previousHandler);

    qDebug("resident memory after %d keystrokes: %.2f MiB; after %d: %.2f MiB; %d message boxes", baselineAt,
           mebibytes(baseline), keystrokes, mebibytes(final), boxes);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    QVERIFY(boxes > 100);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine on purpose: the
    // figure says nothing about the program here.
    qInfo("built with AddressSanitizer: memory growth not checked");
#else
    QVERIFY(final - baseline <= 1024 * 1024);
#endif
    QVERIFY(form.isVisible());
}

// Answers each message box with its OK button once it is drawn.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer() { qApp->installEventFilter(this); }

    int answered = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                QMetaObject::invokeMethod(
                    box,
                    [this, box] {
                        ++answered;
                        if (QTest::qWaitForWindowExposed(box, waitDeadline()))
                            box->repaint();
                        box->button(QMessageBox::Ok)->click();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// A zero current, and a capacity edited a thousand times (TOLVIK_SOAK_BOXES:
// bench/run.sh makes it 10,000): one message box each, drawn, then answered.
// The boxes cost no memory that stays: resident memory after the last is
// within 1 MiB of what it was after the hundredth. (A new box for every
// failure held some 1.4 kB each.)
void TestSoak::messageBoxes()
{
    if (residentBytes() < 0)
        QSKIP("no reading of the resident memory on this platform");

    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, waitDeadline()));
    auto *capacity = form.findChild<QLineEdit *>(QStringLiteral("capacityEdit"));
    auto *current = form.findChild<QLineEdit *>(QStringLiteral("currentEdit"));
    const BoxAnswerer answerer;
    QTest::mouseClick(current, Qt::LeftButton);
    QTest::keyClick(current, Qt::Key_0);
    QCOMPARE(answerer.answered, 1);
    QTest::mouseClick(capacity, Qt::LeftButton);
    QTest::keyClick(capacity, Qt::Key_End);

    const int total =
        qEnvironmentVariableIsSet("TOLVIK_SOAK_BOXES") ? qEnvironmentVariableIntValue("TOLVIK_SOAK_BOXES") : 1000;
    constexpr int baselineAt = 100;
    long long baseline = -1;
    for (int box = 1; box <= total; ++box) {
        QTest::keyClick(capacity, box % 2 != 0 ? Qt::Key_5 : Qt::Key_Backspace);
        if (box % 1000 == 0)
            capacity->setText(capacity->text()); // clears the field's undo history, as above
        if (box == baselineAt)
            baseline = residentBytes();
    }
    const long long final = residentBytes();
    QCOMPARE(answerer.answered, total + 1);
    QCOMPARE(capacity->text(), QStringLiteral("1000"));
    qDebug("resident memory after %d message boxes: %.2f MiB; after %d: %.2f MiB", baselineAt, mebibytes(baseline),
           total, mebibytes(final));
#if defined(__SANITIZE_ADDRESS__)
    qInfo("built with AddressSanitizer: memory growth not checked");
#else
    QVERIFY(final - baseline <= 1024 * 1024);
#endif
}

TOLVIK_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
