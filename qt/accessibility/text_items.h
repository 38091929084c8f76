// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

// A text split into the items of a boundary type, for the text queries of an
// accessible interface: characters, words and the runs between them,
// sentences, or the whole text as one item; or into the items that start
// where given (lines, paragraphs).
class TextItems
{
public:
    TextItems(const QString &text, QAccessible::TextBoundaryType type);
    // `starts` in ascending order, within the text; 0 is a start whether
    // given or not.
    TextItems(const QString &text, const std::vector<int> &starts);

    // The item that holds `offset`; before or after it (`relative` -1 or 1),
    // the item next to it. The end of the text holds none, and the item before
    // it is the last one. No such item: an empty text, with both offsets -1.
    QString item(int offset, int relative, int *startOffset, int *endOffset) const;

private:
    QString m_text;
    std::vector<int> m_boundaries;
};
