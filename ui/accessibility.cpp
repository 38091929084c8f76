// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology (a screen reader over AT-SPI, UI Automation) sees
// of the controls: the fields as editable text, the link labels as links.
//
// The fields have an interface of their own because Qt 6.4's one for a line
// edit fails screen readers: its word and sentence queries at the end of the
// text never return (the program hangs), and its attribute runs are empty, so
// Orca reads every value one character short.

#include "ui/accessibility.h"

#include "ui/announcement.h"
#include "ui/link_label.h"
#include "ui/number_edit.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// A single-line text split into the items of a boundary type, for the text
// queries of an accessible interface: characters, words and the runs between
// them, sentences, or the whole line.
class TextItems
{
public:
    TextItems(const QString &text, QAccessible::TextBoundaryType type) : m_text(text)
    {
        m_boundaries.push_back(0);
        if (type == QAccessible::CharBoundary || type == QAccessible::WordBoundary ||
            type == QAccessible::SentenceBoundary) {
            QTextBoundaryFinder finder(finderType(type), text);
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

    // The item that holds `offset`; before or after it, the item next to it.
    // The end of the text holds none, and the item before it is the last one.
    // No such item: an empty text, with both offsets -1.
    QString item(int offset, int relative, int *startOffset, int *endOffset) const
    {
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > m_text.size())
            return {};
        // The items are [m_boundaries[i], m_boundaries[i + 1]); the one that
        // holds offset, or the count of items at the end of the text.
        const auto next = std::upper_bound(m_boundaries.begin(), m_boundaries.end(), offset);
        const qsizetype index = (next - m_boundaries.begin()) - 1 + relative;
        if (index < 0 || index + 1 >= qsizetype(m_boundaries.size()))
            return {};
        *startOffset = m_boundaries[size_t(index)];
        *endOffset = m_boundaries[size_t(index) + 1];
        return m_text.mid(*startOffset, *endOffset - *startOffset);
    }

private:
    static QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType type)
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

    QString m_text;
    std::vector<int> m_boundaries;
};

// A field (NumberEdit): editable text, read-only for the result field. Edits made
// through it are the user's, as if typed: they are bounded like typing and
// run the calculation.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    explicit EditAccessible(NumberEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Text.
    int characterCount() const override { return int(edit()->text().size()); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || startOffset > endOffset)
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        return textItem(offset, type, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        return textItem(offset, type, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        return textItem(offset, type, 1, startOffset, endOffset);
    }
    // The field's text has one font and colour: one run over all of it, as a
    // screen reader builds the line it speaks from the runs.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        if (offset < 0 || offset > *endOffset)
            *startOffset = *endOffset = -1;
        return {};
    }
    QRect characterRect(int offset) const override
    {
        const QRect rect = edit()->characterRect(offset);
        return rect.isNull() ? rect : QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // Editable text: the same path as the user's typing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (edit()->isReadOnly() || startOffset < 0 || startOffset > endOffset || endOffset > characterCount())
            return;
        edit()->setSelection(startOffset, endOffset - startOffset);
        if (text.isEmpty() && startOffset != endOffset)
            edit()->del();
        else
            edit()->insert(text);
    }

private:
    NumberEdit *edit() const { return static_cast<NumberEdit *>(widget()); }

    QString textItem(int offset, QAccessible::TextBoundaryType type, int relative, int *startOffset,
                     int *endOffset) const
    {
        QString text = edit()->text();
        if (offset == -1) // by convention, the end of the text
            offset = int(text.size());
        else if (offset == -2) // by convention, the cursor
            offset = cursorPosition();
        // One line, which is also its one paragraph; without boundaries, the
        // whole text is the one item.
        if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
            type == QAccessible::NoBoundary) {
            *startOffset = *endOffset = -1;
            if (relative != 0 || offset < 0 || offset > text.size())
                return {};
            *startOffset = 0;
            *endOffset = int(text.size());
            return text;
        }
        return TextItems(text, type).item(offset, relative, startOffset, endOffset);
    }
};

// A link label with a press action. The press runs as a click does, from the
// event loop after the call has returned: the dialog it opens is modal, and a
// screen reader's call must not wait until the dialog is closed.
class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            QMetaObject::invokeMethod(label(), &LinkLabel::click, Qt::QueuedConnection);
    }

private:
    LinkLabel *label() const { return static_cast<LinkLabel *>(widget()); }
};

// What an announcement tells, as a notification.
class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(Announcement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {}
};

QAccessibleInterface *controlsAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("LinkLabel"))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    if (className == QLatin1String("NumberEdit"))
        return new EditAccessible(static_cast<NumberEdit *>(object));
    if (className == QLatin1String("Announcement"))
        return new AnnouncementAccessible(static_cast<Announcement *>(object));
    return nullptr;
}

} // namespace

void installControlsAccessibility()
{
    QAccessible::installFactory(controlsAccessibleFactory);
}
