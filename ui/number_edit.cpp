// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/number_edit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QValidator>

#include <functional>
#include <utility>

namespace {

// What a NumberEdit accepts as its text: nothing past its bound, and one
// line. Qt validates once an edit, so a refusal here is one refused edit.
class FieldValidator : public QValidator
{
public:
    FieldValidator(QObject *parent, std::function<void()> refused) : QValidator(parent), m_refused(std::move(refused))
    {}

    State validate(QString &text, int &cursor) const override
    {
        // The field's text never holds a line break, so one now is in the text
        // just inserted, which ends at the cursor: drop the rest of that text.
        const qsizetype lineBreak = firstLineBreak(text);
        if (lineBreak >= 0) {
            if (cursor > lineBreak) {
                text.remove(lineBreak, cursor - lineBreak);
                cursor = int(lineBreak);
            } else {
                text.truncate(lineBreak);
            }
        }
        if (text.size() <= NumberEdit::MaxTextLength)
            return Acceptable;
        m_refused();
        return Invalid;
    }

private:
    static qsizetype firstLineBreak(const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\n' || text[i] == u'\r')
                return i;
        }
        return -1;
    }

    std::function<void()> m_refused;
};

} // namespace

NumberEdit::NumberEdit(QWidget *parent) : QLineEdit(parent)
{
    // Qt cuts an insertion at the maximum length, which bounds a huge paste's
    // cost; one character past the bound tells the validator of the cut, and
    // it refuses the whole edit. (Qt's inputRejected tells of every cut, also
    // where the text kept is a first line, which is no refusal.)
    setMaxLength(MaxTextLength + 1);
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

void NumberEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAllOnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        selectAll();
}
