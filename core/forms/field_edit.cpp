// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/forms/field_edit.h"

namespace forms {

std::optional<FieldText> acceptEdit(std::u16string_view text, std::size_t cursor)
{
    FieldText edited{std::u16string(text), std::min(cursor, text.size())};
    // The field's text never holds a line break, so a break found now is in
    // the text just inserted, which ends at the cursor: the inserted text is
    // cut at the break.
    if (const std::size_t lineBreak = edited.text.find_first_of(u"\r\n"); lineBreak != std::u16string::npos) {
        if (edited.cursor > lineBreak) {
            edited.text.erase(lineBreak, edited.cursor - lineBreak);
            edited.cursor = lineBreak;
        } else {
            edited.text.resize(lineBreak);
        }
    }
    if (edited.text.size() > FieldLimit)
        return std::nullopt;
    return edited;
}

} // namespace forms
