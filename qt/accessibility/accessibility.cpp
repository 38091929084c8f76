// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/accessibility.h"

#include "qt/accessibility/announcement_accessible.h"
#include "qt/accessibility/edit_accessible.h"
#include "qt/accessibility/link_label_accessible.h"
#include "qt/controls/announcement.h"
#include "qt/controls/link_label.h"
#include "qt/controls/number_edit.h"

namespace {

// Qt asks for the most derived class first, then for each base class: the
// program's controls are found by their types, whatever their class names.
QAccessibleInterface *controlsAccessibleFactory(const QString & /*className*/, QObject *object)
{
    if (auto *label = qobject_cast<LinkLabel *>(object))
        return new LinkLabelAccessible(label);
    if (auto *edit = qobject_cast<NumberEdit *>(object))
        return new EditAccessible(edit);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AnnouncementAccessible(announcement);
    return nullptr;
}

} // namespace

void installControlsAccessibility()
{
    QAccessible::installFactory(controlsAccessibleFactory);
}
