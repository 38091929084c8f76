// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/app/display_check.h"

#include "core/program/program.h"
#include "qt/app/console.h"

#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// What Qt said (warnings held, then the fatal text) that matches `pattern`:
// its first captured part, or null.
QString saidByQt(const QString &fatalText, const QString &pattern)
{
    const QRegularExpression expression(pattern);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        if (const QRegularExpressionMatch match = expression.match(message.text); match.hasMatch())
            return match.captured(1);
    }
    return expression.match(fatalText).captured(1);
}

// Why no window can be opened, in one line of the program's language, from
// what Qt said: the platform asked for (-platform, QT_QPA_PLATFORM) does not
// exist; the X display named (-display, DISPLAY) does not answer; there is no
// display at all; or else Qt's own reason.
QString failureLine(const QString &fatalText)
{
    if (const QString platform =
            saidByQt(fatalText, QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]*)")re"));
        !platform.isNull()) {
        QString line = QStringLiteral("платформы Qt «%1» нет").arg(platform);
        if (const QString available =
                saidByQt(fatalText, QStringLiteral(R"re(Available platform plugins are: (.*)\.)re"));
            !available.isEmpty())
            line += QStringLiteral(" (есть: %1)").arg(available);
        return line;
    }
    if (const QString display = saidByQt(fatalText, QStringLiteral(R"re(could not connect to display (\S+))re"));
        !display.isNull())
        return QStringLiteral("дисплей X11 «%1» не отвечает").arg(display);
    QString line = QStringLiteral("не удалось открыть дисплей X11 или Wayland");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return line + QStringLiteral(" (DISPLAY и WAYLAND_DISPLAY не заданы)");
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        if (message.category.startsWith(QLatin1String("qt.qpa")))
            return line + QStringLiteral(" (%1)").arg(message.text);
    }
    return line;
}

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QString::fromLatin1(context.category), text});
        return;
    }
    writeErrorLine(failureLine(text));
    std::_Exit(program::exitNoWindow); // Qt would abort after a fatal message
}

} // namespace

void requireDrawableScreen()
{
    // Qt's raster painting takes 15 bits a pixel and more (16, 24, 32 bits
    // TrueColor, 30 bits): 8-bit colour maps are left to the window system.
    constexpr int FewestBits = 15;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= FewestBits)
        return;
    writeErrorLine(QStringLiteral("экран с глубиной цвета %1 бит не поддерживается (нужно не меньше %2)")
                       .arg(screen->depth())
                       .arg(FewestBits));
    std::_Exit(program::exitNoWindow);
}

DisplayCheck::DisplayCheck()
{
    previousHandler = qInstallMessageHandler(holdOrReport);
}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QByteArray category = message.category.toLatin1();
        previousHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, category.constData()), message.text);
    }
    heldMessages.clear();
}
