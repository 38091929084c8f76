/*
 * Collects Qt's non-fatal messages in a queue while a DisplayCheck lives, and turns a fatal one
 * into a single line on stderr and an exit. The destructor replays the queue in order through the
 * earlier handler.
 */
#include "app/display_check.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

// File-level, since Qt's handler is a plain function without an object. Only one DisplayCheck may
// live at a time: a second would save holdOrReport here.
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// Qt's first word on the platform (for example "could not connect to display
// :5"), to say why no display could be opened.
QString platformReason()
{
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        if (message.category.startsWith(QLatin1String("qt.qpa")))
            return message.text;
    }
    return {};
}

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QString::fromLatin1(context.category), text});
        return;
    }
    QString line = QStringLiteral("tolvik: не удалось открыть дисплей X11 или Wayland");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        line += QStringLiteral(" (DISPLAY и WAYLAND_DISPLAY не заданы)");
    else if (const QString reason = platformReason(); !reason.isEmpty())
        line += QStringLiteral(" (%1)").arg(reason);
    std::fputs(qPrintable(line + u'\n'), stderr);
    // _Exit runs no destructors and need not flush stdio, so held messages stay unprinted.
    std::fflush(stderr);
    std::_Exit(1); // Qt would abort after a fatal message
}

} // namespace

DisplayCheck::DisplayCheck()
{
    previousHandler = qInstallMessageHandler(holdOrReport);
}

DisplayCheck::~DisplayCheck()
{
    // Restored first, so that nothing logged during the replay is appended to the list being
    // walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QByteArray category = message.category.toLatin1();
        previousHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, category.constData()), message.text);
    }
    heldMessages.clear();
}
