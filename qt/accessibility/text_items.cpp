// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessibility/text_items.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Both constructors reduce a text to an ascending list of boundaries, in which item() then finds
// an offset by binary search. The list starts with 0 and, unless the text is empty, ends with its
// length, so that two neighbours enclose one item. An empty text leaves the 0 alone and so has no
// items.
QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

} // namespace

TextItems::TextItems(const QString &text, QAccessible::TextBoundaryType type) : m_text(text)
{
    m_boundaries.push_back(0);
    // A type not named here adds no inner boundary, which leaves the whole text as one item.
    if (type == QAccessible::CharBoundary || type == QAccessible::WordBoundary ||
        type == QAccessible::SentenceBoundary) {
        QTextBoundaryFinder finder(finderType(type), text);
        // The finder returns -1 when it has no more boundaries. The end of the text stops the loop
        // too, as it is added below and must not stand twice.
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
            // Word boundaries inside a run of punctuation start and end
            // nothing; the item goes on over them.
            if (type == QAccessible::CharBoundary ||
                finder.boundaryReasons().testAnyFlags(QTextBoundaryFinder::StartOfItem |
                                                      QTextBoundaryFinder::EndOfItem))
                m_boundaries.push_back(int(at));
        }
    }
    if (!text.isEmpty())
        m_boundaries.push_back(int(text.size()));
}

TextItems::TextItems(const QString &text, const std::vector<int> &starts) : m_text(text)
{
    m_boundaries.push_back(0);
    for (const int start : starts) {
        // Drops a repeated start, a given 0 and the text's end: 0, 4, 4, 9 in a text of nine
        // characters leaves 0, 4, and the end is added below.
        if (start > m_boundaries.back() && start < text.size())
            m_boundaries.push_back(start);
    }
    if (!text.isEmpty())
        m_boundaries.push_back(int(text.size()));
}

QString TextItems::item(int offset, int relative, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > m_text.size())
        return {};
    // The items are [m_boundaries[i], m_boundaries[i + 1]); the one that
    // holds offset, or the count of items at the end of the text.
    const auto next = std::upper_bound(m_boundaries.begin(), m_boundaries.end(), offset);
    // For "one two" split into words the boundaries are 0, 3, 4, 7. Offset 3 gives index 1, the
    // space; offset 7 gives index 3, which starts no item, but with `relative` -1 it gives 2,
    // "two".
    const qsizetype index = (next - m_boundaries.begin()) - 1 + relative;
    if (index < 0 || index + 1 >= qsizetype(m_boundaries.size()))
        return {};
    *startOffset = m_boundaries[size_t(index)];
    *endOffset = m_boundaries[size_t(index) + 1];
    return m_text.mid(*startOffset, *endOffset - *startOffset);
}
