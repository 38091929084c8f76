// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/key_binding.h"

namespace {

// The key's X name, or empty.
QString keyName(Qt::Key key)
{
    // Qt numbers these keys consecutively, so the distance from the first gives the name: Key_F12
    // is 11 after Key_F1, giving "F12".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(int(key - Qt::Key_F1) + 1);
    // Lower case, since Shift is written as a modifier of its own.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(u'a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(u'0' + (key - Qt::Key_0));
    return {};
}

} // namespace

QString shortcutKeyBinding(const QKeySequence &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    const QKeyCombination combination = shortcut[0];
    const QString key = keyName(combination.key());
    // Without a key name the whole binding is empty, not a row of modifiers alone.
    if (key.isEmpty())
        return {};
    QString binding = QStringLiteral(";;");
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // The modifiers are written in the order tested here: Ctrl+Shift+A gives Shift, then Control,
    // then "a".
    if (modifiers.testFlag(Qt::ShiftModifier))
        binding += QStringLiteral("<Shift>");
    if (modifiers.testFlag(Qt::ControlModifier))
        binding += QStringLiteral("<Control>");
    if (modifiers.testFlag(Qt::AltModifier))
        binding += QStringLiteral("<Alt>");
    if (modifiers.testFlag(Qt::MetaModifier))
        binding += QStringLiteral("<Super>");
    return binding + key;
}
