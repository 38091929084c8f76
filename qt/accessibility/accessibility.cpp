// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/accessibility.h"

#include "qt/accessibility/announcement_accessible.h"
#include "qt/accessibility/edit_accessible.h"
#include "qt/accessibility/link_label_accessible.h"
#include "qt/accessibility/plain_text_view_accessible.h"
#include "qt/controls/announcement.h"
#include "qt/controls/link_label.h"
#include "qt/controls/number_edit.h"
#include "qt/controls/plain_text_view.h"

#include <QAccessibleWidget>

namespace {

// Qt asks for the most derived class first, then for each base class: the
// program's controls are found by their types, whatever their class names.
QAccessibleInterface *controlsAccessibleFactory(const QString &className, QObject *object)
{
    if (auto *label = qobject_cast<LinkLabel *>(object))
        return new LinkLabelAccessible(label);
    if (auto *edit = qobject_cast<NumberEdit *>(object))
        return new EditAccessible(edit);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AnnouncementAccessible(announcement);
    if (auto *view = qobject_cast<PlainTextView *>(object))
        return new PlainTextViewAccessible(view);
    // A top-level form of Qt's plain widget class, which no class between
    // has claimed (a dialog, a message box, a menu): a window. Qt makes it a
    // client area, a "filler" over AT-SPI, which no client takes for a window.
    if (className == QLatin1String("QWidget") && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installControlsAccessibility()
{
    QAccessible::installFactory(controlsAccessibleFactory);
}
