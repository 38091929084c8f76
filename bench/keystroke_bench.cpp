// Time from a key event to the result field holding the new text, inside the
// program: a key press into the current field runs the calculation and writes
// the result before the press returns. Prints the median and 99th percentile
// over 10,000 keystrokes, and the time of a 10 MB paste for comparison.
// Run in an X server (bench/run.sh does).

#include "app/application.h"
#include "app/title.h"
#include "ui/Unit1.h"
#include "ui/controls.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.setTitle(applicationTitle());
    installControlsAccessibility();
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *current = form.findChild<QLineEdit *>(QStringLiteral("Edit2"));
    auto *result = form.findChild<QLineEdit *>(QStringLiteral("Edit3"));
    QTest::mouseClick(current, Qt::LeftButton);
    QTest::keyClicks(current, QStringLiteral("25"));

    constexpr int keystrokes = 10'000;
    std::vector<qint64> nanoseconds;
    nanoseconds.reserve(keystrokes);
    QElapsedTimer timer;
    for (int n = 0; n < keystrokes; ++n) {
        // Type a digit, then take it back: "25" -> "25d" -> "25".
        const Qt::Key key = n % 2 == 0 ? Qt::Key(Qt::Key_1 + n / 2 % 9) : Qt::Key_Backspace;
        const QString before = result->text();
        timer.start();
        QTest::keyPress(current, key);
        const qint64 elapsed = timer.nsecsElapsed();
        QTest::keyRelease(current, key);
        if (result->text() == before && key != Qt::Key_Backspace)
            return 2; // the result did not change: nothing was measured
        nanoseconds.push_back(elapsed);
        if (n % 100 == 0)
            QCoreApplication::processEvents(); // let painting happen as it would between keystrokes
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const double median = nanoseconds[nanoseconds.size() / 2] / 1000.0;
    const double p99 = nanoseconds[nanoseconds.size() * 99 / 100] / 1000.0;

    QGuiApplication::clipboard()->setText(QString(10'000'000, u'0') + QStringLiteral("250"));
    QTest::mouseClick(current, Qt::LeftButton);
    timer.start();
    QTest::keyClick(current, Qt::Key_V, Qt::ControlModifier);
    const qint64 pasteMs = timer.elapsed();
    timer.start();
    QCoreApplication::processEvents();
    const qint64 paintMs = timer.elapsed();

    std::printf("keystroke_to_result_median_us %.1f\n", median);
    std::printf("keystroke_to_result_p99_us %.1f\n", p99);
    std::printf("paste_10MB_ms %lld\n", static_cast<long long>(pasteMs));
    std::printf("paint_after_paste_10MB_ms %lld\n", static_cast<long long>(paintMs));
    return 0;
}
