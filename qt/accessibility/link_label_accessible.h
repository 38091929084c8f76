// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What assistive technology sees of a link label: a link with a press
// action, whose key binding is the label's shortcut. The press runs as a
// click does, from the event loop after the call has returned: the dialog it
// opens is modal, and a screen reader's call must not wait until the dialog
// is closed.

#include <QAccessibleWidget>

class LinkLabel;

class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    LinkLabel *label() const;
};
