// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a keystroke, a deletion or a paste may do to an input field.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The most characters an input field holds: far beyond any number a person
// means, leading blanks included, and short enough that a keystroke in a
// full field stays quick.
inline constexpr std::size_t FieldLimit = 65536;

struct FieldText
{
    std::u16string text;
    // Where the cursor is: just after what was inserted.
    std::size_t cursor = 0;

    friend bool operator==(const FieldText &, const FieldText &) = default;
};

// A field's text after an edit that left it as `text` (UTF-16), with the
// cursor at `cursor`, just after the text inserted. A field is one line: an
// inserted text keeps its first line alone. Returns nullopt where the text
// would be longer than FieldLimit: the edit is refused whole, and the bell
// rung, since a number cut off would be a wrong one.
// Example: (u"250\n999", 7) -> {u"250", 3}; 65,537 characters -> nullopt.
std::optional<FieldText> acceptEdit(std::u16string_view text, std::size_t cursor);

} // namespace forms
