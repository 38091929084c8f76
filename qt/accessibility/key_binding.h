// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An action's key binding as AT-SPI's clients read it (the Action
// interface's GetKeyBinding): "mnemonic;sequence;shortcut", each key written
// as GTK writes an accelerator, the modifiers by the names AT-SPI's
// documentation gives ("<Shift>", "<Control>", "<Alt>", "<Super>"), then the
// key's X name ("F1", "a"). A key that does the action from anywhere in its
// window, with nothing to focus or open first, is the shortcut alone, as GTK
// writes a menu item's accelerator that has no mnemonic: ";;<Shift>F1".

#include <QKeySequence>
#include <QString>

// The binding of `shortcut`'s first key: empty where there is none, or where
// it is not a function key, a letter or a digit (the keys whose X names Qt's
// agree with).
QString shortcutKeyBinding(const QKeySequence &shortcut);
