// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A form as data, without a toolkit: its controls with their places, texts,
// hints, cursors and colours, its tab order and its keys. The forms' one
// source is their Qt Designer files (main_window.ui, about_dialog.ui,
// reference_dialog.ui, beside this header), from which the build generates
// these descriptions (layouts.h); the Windows front end renders them, the Qt
// one compiles the same files with uic.

#include "core/forms/colour_contrast.h"

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace forms {

struct Point
{
    int x = 0;
    int y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect &, const Rect &) = default;
};

enum class Kind {
    Panel,     // a bevelled panel that other controls lie on
    Label,     // a text, naming the control it is the buddy of
    Field,     // a one-line edit: an input field, or the result field where read-only
    Link,      // a text drawn as a link, clicked like a button
    Button,    // a push button
    Image,     // the program's icon
    PlainText, // a read-only text of several lines, drawn as the form's own
    Notes,     // a read-only text of several lines, in a sunken box
};

enum class Cursor { Arrow, IBeam, PointingHand };

struct Control
{
    std::string_view name;
    Kind kind = Kind::Label;
    // The control it lies on; empty where that is the form itself.
    std::string_view parent;
    // In the form's client area, at 96 dots per inch.
    Rect geometry;
    // UTF-8, as every text here.
    std::string_view text;
    // Shown on hovering (a tool tip).
    std::string_view hint;
    std::string_view accessibleName;
    std::string_view accessibleDescription;
    // For a label: the place of the control it names.
    std::optional<std::size_t> buddy;
    // For a link: the place in the form's actions of the action a click on
    // it does, whose key it tells screen readers.
    std::optional<std::size_t> action;
    Cursor cursor = Cursor::Arrow;
    // The text's colour, where the form sets one.
    std::optional<Colour> colour;
    bool underlined = false;
    bool readOnly = false;
    // For a field: every click in it selects all of its text.
    bool selectAllOnClick = false;
    // Takes the focus at all (by a click, an arrow key), and by Tab too.
    bool takesFocus = false;
    bool tabStop = false;
};

// A key with its modifiers, as a form's shortcut names it.
struct Keys
{
    // A function key's number (1 for F1), or 0 where the key is a character.
    int functionKey = 0;
    // The key's character, an upper-case letter or a digit, where it is one.
    char character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;

    friend bool operator==(const Keys &, const Keys &) = default;
};

// The keys of a shortcut as Qt writes it, parsed where the forms' data is
// compiled: a text that names no key, or names one otherwise, throws (and so
// fails the build). Example: "Shift+F1" -> {.functionKey = 1, .shift = true}.
constexpr Keys parseShortcut(std::string_view text)
{
    Keys keys;
    bool named = false;
    while (true) {
        const std::size_t plus = text.find('+');
        const std::string_view part = text.substr(0, plus);
        if (plus != std::string_view::npos && part == "Shift")
            keys.shift = true;
        else if (plus != std::string_view::npos && part == "Ctrl")
            keys.control = true;
        else if (plus != std::string_view::npos && part == "Alt")
            keys.alt = true;
        else if (plus == std::string_view::npos && part.size() == 1 &&
                 ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= '0' && part[0] <= '9'))) {
            keys.character = part[0];
            named = true;
        } else if (plus == std::string_view::npos && part.size() >= 2 && part.size() <= 3 && part[0] == 'F') {
            for (const char digit : part.substr(1)) {
                if (digit < '0' || digit > '9')
                    throw std::invalid_argument("a shortcut's key that is no key");
                keys.functionKey = keys.functionKey * 10 + (digit - '0');
            }
            if (keys.functionKey < 1 || keys.functionKey > 24)
                throw std::invalid_argument("a function key beyond F24");
            named = true;
        } else {
            throw std::invalid_argument("a shortcut's part that is no key or modifier");
        }
        if (plus == std::string_view::npos)
            break;
        text.remove_prefix(plus + 1);
    }
    if (!named)
        throw std::invalid_argument("a shortcut without a key");
    return keys;
}

// A key of the form's own, which does what the action named does.
struct Action
{
    std::string_view name;
    std::string_view text;
    // As Qt writes it: "F1", "Shift+F1".
    std::string_view shortcut;
    Keys keys = parseShortcut(shortcut);
};

// The margin around a text of several lines (PlainText, Notes), at 96 dots
// per inch: a classic edit's narrow one.
inline constexpr int TextMargin = 1;

struct Form
{
    std::string_view name;
    // Empty for the main window, whose caption is the program's title.
    std::string_view caption;
    // Its place on the screen and the size of its client area, at 96 dots per inch.
    Rect geometry;
    std::string_view fontFamily;
    int fontPoints = 0;
    std::span<const Control> controls;
    // The focus chain, as the form orders it, by the controls' places: tab
    // stops and the controls that take the focus otherwise.
    std::span<const std::size_t> tabOrder;
    std::span<const Action> actions;

    // A control by its place, or by its name in the form's enumeration
    // (MainWindowControl::capacityEdit, ...).
    constexpr const Control &control(std::size_t place) const { return controls[place]; }
    template <typename Name>
    requires std::is_enum_v<Name>
    constexpr const Control &control(Name named) const { return controls[static_cast<std::size_t>(named)]; }
};

} // namespace forms
