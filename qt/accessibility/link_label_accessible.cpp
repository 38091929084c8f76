// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/link_label_accessible.h"

#include "qt/accessibility/key_binding.h"
#include "qt/controls/link_label.h"

// Presents the label as a link, answering from its text, shortcut and click. The one action goes
// by the name pressAction() gives; doAction and keyBindingsForAction ignore other names.
LinkLabelAccessible::LinkLabelAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

QString LinkLabelAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the widget wins over the shown text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(t);
}

QStringList LinkLabelAccessible::actionNames() const
{
    return {pressAction()};
}

void LinkLabelAccessible::doAction(const QString &actionName)
{
    // If the label is destroyed before the event loop reaches the press, Qt drops it.
    if (actionName == pressAction())
        QMetaObject::invokeMethod(label(), &LinkLabel::click, Qt::QueuedConnection);
}

QStringList LinkLabelAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QString binding = shortcutKeyBinding(label()->shortcut());
    // The list is empty, not a list of one empty text, where the shortcut has no binding.
    if (actionName != pressAction() || binding.isEmpty())
        return {};
    return {binding};
}

LinkLabel *LinkLabelAccessible::label() const
{
    return static_cast<LinkLabel *>(widget());
}
