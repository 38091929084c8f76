// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from a key event to the result field holding the new text, inside the
// program: a key press into the current field runs the calculation and writes
// the result before the press returns. Prints the median and 99th percentile
// over 10,000 keystrokes; then the field at its bound: the largest paste it
// takes, a keystroke in the full field, the processor time it uses while it
// has the focus, and a refused 10 MB paste; and the peak resident memory.
// Run in an X server (bench/run.sh does).

#include "core/forms/field_edit.h"
#include "qt/accessibility/accessibility.h"
#include "qt/app/application.h"
#include "qt/controls/number_edit.h"
#include "qt/forms/main_window.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

// Processor time of this process so far, in seconds.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Milliseconds that `action` and the repaint after it take.
template <class Action> double millisecondsOf(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    installControlsAccessibility();
    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *current = form.findChild<QLineEdit *>(QStringLiteral("currentEdit"));
    auto *result = form.findChild<QLineEdit *>(QStringLiteral("chargeTimeEdit"));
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
    const double median = static_cast<double>(nanoseconds[nanoseconds.size() / 2]) / 1000;
    const double p99 = static_cast<double>(nanoseconds[nanoseconds.size() * 99 / 100]) / 1000;

    // The field at its bound.
    const QString full = QString(int(forms::FieldLimit) - 3, u'0') + QStringLiteral("250");
    QGuiApplication::clipboard()->setText(full);
    QTest::mouseClick(current, Qt::LeftButton);
    const double pasteMs = millisecondsOf([&] { QTest::keyClick(current, Qt::Key_V, Qt::ControlModifier); });
    if (current->text() != full)
        return 3;
    const double keyMs = millisecondsOf([&] {
                             QTest::keyClick(current, Qt::Key_Backspace);
                             QTest::keyClick(current, Qt::Key_0);
                         }) /
                         2;
    const double before = processorSeconds();
    QTest::qWait(3000);
    const double idlePercent = (processorSeconds() - before) / 3 * 100;

    QGuiApplication::clipboard()->setText(QString(10'000'000, u'0') + QStringLiteral("250"));
    QTest::mouseClick(current, Qt::LeftButton);
    const double refusedMs = millisecondsOf([&] { QTest::keyClick(current, Qt::Key_V, Qt::ControlModifier); });
    if (current->text() != full)
        return 4;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("keystroke_to_result_median_us %.1f\n", median);
    std::printf("keystroke_to_result_p99_us %.1f\n", p99);
    std::printf("bound_chars %d\n", int(forms::FieldLimit));
    std::printf("paste_at_bound_ms %.1f\n", pasteMs);
    std::printf("keystroke_at_bound_ms %.1f\n", keyMs);
    std::printf("focused_full_field_cpu_percent %.2f\n", idlePercent);
    std::printf("refused_paste_10MB_ms %.1f\n", refusedMs);
    std::printf("peak_rss_mib %.1f\n", double(usage.ru_maxrss) / 1024);
    return 0;
}
