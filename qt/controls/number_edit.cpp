// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/controls/number_edit.h"

#include "core/forms/field_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QValidator>

#include <functional>
#include <utility>

namespace {

// What a NumberEdit accepts as its text: the shared core's rule of the
// fields (forms::acceptEdit). Qt validates once an edit, so a refusal here is
// one refused edit.
class FieldValidator : public QValidator
{
public:
    FieldValidator(QObject *parent, std::function<void()> refused) : QValidator(parent), m_refused(std::move(refused))
    {}

    State validate(QString &text, int &cursor) const override
    {
        const auto accepted = forms::acceptEdit(
            std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())),
            std::size_t(cursor));
        if (!accepted) {
            m_refused();
            return Invalid;
        }
        text = QString::fromUtf16(accepted->text.data(), qsizetype(accepted->text.size()));
        cursor = int(accepted->cursor);
        return Acceptable;
    }

private:
    std::function<void()> m_refused;
};

// While it lives, the selection and caret events of `edit` meant for
// assistive technology are dropped; every other event goes on to the handler
// of before (the platform's, where there was none).
class SelectionEventsDropped
{
public:
    explicit SelectionEventsDropped(QObject *edit) : m_outer(s_edit)
    {
        s_edit = edit;
        if (m_outer == nullptr)
            s_previous = QAccessible::installUpdateHandler(&filter);
    }
    ~SelectionEventsDropped()
    {
        s_edit = m_outer;
        if (m_outer == nullptr)
            QAccessible::installUpdateHandler(s_previous);
    }

    SelectionEventsDropped(const SelectionEventsDropped &) = delete;
    SelectionEventsDropped &operator=(const SelectionEventsDropped &) = delete;

private:
    static void filter(QAccessibleEvent *event)
    {
        const QAccessible::Event type = event->type();
        if (event->object() == s_edit &&
            (type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved))
            return;
        // Passed on as if this filter were not there.
        QAccessible::installUpdateHandler(s_previous);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&filter);
    }

    static inline QObject *s_edit = nullptr;
    static inline QAccessible::UpdateHandler s_previous = nullptr;
    // The field filtered before, where a focus change came within another;
    // the filter stays installed until the outermost ends.
    QObject *m_outer;
};

} // namespace

NumberEdit::NumberEdit(QWidget *parent) : QLineEdit(parent)
{
    // Qt cuts an insertion at the maximum length, which bounds a huge paste's
    // cost; one character past the bound tells the validator of the cut, and
    // it refuses the whole edit. (Qt's inputRejected tells of every cut, also
    // where the text kept is a first line, which is no refusal.)
    setMaxLength(int(forms::FieldLimit) + 1);
    setValidator(new FieldValidator(this, [this] { Q_EMIT editRefused(); }));
    connect(this, &NumberEdit::editRefused, this, [] { QApplication::beep(); });
}

QRect NumberEdit::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    // From where the text cursor is drawn, by the advances of the text
    // between it and the character.
    const QFontMetrics metrics = fontMetrics();
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {x, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height()};
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    const SelectionEventsDropped dropped(this);
    QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    const SelectionEventsDropped dropped(this);
    QLineEdit::focusOutEvent(event);
}

void NumberEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAllOnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        selectAll();
}
