// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls.h"

#include "app/screen_fit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr qreal TextMargin = 1;

bool isLeftClickInside(const QWidget &widget, const QMouseEvent &event)
{
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

bool isEnterKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool takesFocus(const QWidget &widget)
{
    return widget.focusPolicy() != Qt::NoFocus && widget.isEnabled() && widget.isVisible();
}

// The next (or previous) sibling of `widget` in the focus chain that takes the
// focus at all, whether or not it is a tab stop.
QWidget *siblingInFocusChain(QWidget &widget, bool forward)
{
    for (QWidget *w = forward ? widget.nextInFocusChain() : widget.previousInFocusChain(); w != &widget;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == widget.parentWidget() && takesFocus(*w))
            return w;
    }
    return nullptr;
}

// What TEdit accepts as its text: nothing past its bound, and one line. Qt
// validates once an edit, so a refusal here is one refused edit.
class FieldTextRule : public QValidator
{
public:
    FieldTextRule(QObject *parent, std::function<void()> refused) : QValidator(parent), m_refused(std::move(refused)) {}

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
        if (text.size() <= TEdit::MaxTextLength)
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

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    // Qt cuts an insertion at the maximum length, which keeps a huge paste's
    // cost bounded (Qt keeps an undo step per inserted character); one
    // character past the bound tells the rule that the text was cut, so the
    // whole edit is refused rather than a cut-off number taken.
    // (Qt's own inputRejected would also tell of that cut, which is no
    // refusal where the text kept is a first line.)
    setMaxLength(MaxTextLength + 1);
    setValidator(new FieldTextRule(this, [this] { Q_EMIT editRefused(); }));
    connect(this, &TEdit::editRefused, this, [] { QApplication::beep(); });
}

QRect TEdit::characterRect(int offset) const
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

void TEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (isLeftClickInside(*this, *event))
        Q_EMIT clicked();
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        const QColor rgb = colour.toRgb();
        return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableColour(const QColor &preferred, const QColor &fallback, const QColor &background)
{
    constexpr double Readable = 4.5;
    if (contrastRatio(preferred, background) >= Readable)
        return preferred;
    if (contrastRatio(fallback, background) >= Readable)
        return fallback;
    // Mix toward white on a dark background, toward black on a light one, by
    // the smallest step that reads; the extreme itself always does.
    const QColor extreme = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
                               ? QColor(Qt::white)
                               : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const float t = float(step) / 20;
        const QColor mixed = QColor::fromRgbF(preferred.redF() + (extreme.redF() - preferred.redF()) * t,
                                              preferred.greenF() + (extreme.greenF() - preferred.greenF()) * t,
                                              preferred.blueF() + (extreme.blueF() - preferred.blueF()) * t);
        if (contrastRatio(mixed, background) >= Readable)
            return mixed;
    }
    return extreme;
}

bool TLabel::event(QEvent *event)
{
    // The colour the form gives the label is set by the time it is polished.
    if (event->type() == QEvent::Polish && !m_formColour.isValid()) {
        m_formColour = palette().color(QPalette::Active, QPalette::WindowText);
        keepReadable();
    }
    return QLabel::event(event);
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_formColour.isValid() && !m_recolouring)
        keepReadable();
}

void TLabel::keepReadable()
{
    const QPalette current = palette();
    const QColor colour = readableColour(m_formColour, current.color(QPalette::Active, QPalette::Link),
                                         current.color(QPalette::Active, QPalette::Window));
    if (colour == current.color(QPalette::Active, QPalette::WindowText))
        return;
    QPalette recoloured = current;
    recoloured.setColor(QPalette::Active, QPalette::WindowText, colour);
    recoloured.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    m_recolouring = true;
    setPalette(recoloured);
    m_recolouring = false;
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (isLeftClickInside(*this, *event))
        Q_EMIT clicked();
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    if (isEnterKey(*event)) {
        m_enterDown = true;
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
            if (QWidget *next = siblingInFocusChain(*this, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::keyReleaseEvent(QKeyEvent *event)
{
    if (isEnterKey(*event)) {
        if (m_enterDown && !event->isAutoRepeat()) {
            m_enterDown = false;
            click();
        }
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    m_enterDown = false;
    QPushButton::focusOutEvent(event);
}

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    document()->setDocumentMargin(TextMargin);
}

void TMemo::setFlat(bool flat)
{
    m_flat = flat;
    setFrameShape(flat ? QFrame::NoFrame : QFrame::StyledPanel);
    viewport()->setBackgroundRole(flat ? QPalette::Button : QPalette::Base);
}

TRichEdit::TRichEdit(QWidget *parent) : QTextEdit(parent)
{
    document()->setDocumentMargin(TextMargin);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
}

void TDialog::setVisible(bool visible)
{
    // Polished (so built) before Qt creates the native window, which then
    // gets the form's border, size and position from the start.
    if (visible)
        ensurePolished();
    QDialog::setVisible(visible);
}

bool TDialog::event(QEvent *event)
{
    if (!m_built) {
        // Qt asks every new widget to polish itself early, from the event
        // loop; a dialog waits for its first showing instead.
        if (event->type() == QEvent::PolishRequest)
            return true;
        if (event->type() == QEvent::Polish) {
            m_built = true;
            buildForm();
        }
    }
    return QDialog::event(event);
}

void TDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TDialog::showEvent(QShowEvent *event)
{
    m_previousActive = QApplication::activeWindow();
    QDialog::showEvent(event);
    showFocusFrame(*this);
    // The focus goes where it was at the last closing, at the first showing
    // to the first tab stop, now rather than when the window system activates
    // the dialog: some (Wine) do that late, or so that Qt gives the dialog no
    // focus at all, and the first Enter would be lost.
    QWidget *focus = m_lastFocus;
    for (QWidget *w = nextInFocusChain(); focus == nullptr && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && isAncestorOf(w))
            focus = w;
    }
    if (focus != nullptr)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void TDialog::hideEvent(QHideEvent *event)
{
    m_lastFocus = focusWidget();
    QDialog::hideEvent(event);
    if (m_previousActive)
        m_previousActive->activateWindow();
}

TAnnouncement::TAnnouncement(QWidget *parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_delay.setSingleShot(true);
    m_delay.setInterval(Delay);
    connect(&m_delay, &QTimer::timeout, this, &TAnnouncement::tell);
}

void TAnnouncement::announce(const QString &text)
{
    m_text = text;
    m_delay.start();
}

// Shown anew, as a notification that appears; it has no size, so nothing is
// drawn.
void TAnnouncement::tell()
{
    hide();
    setAccessibleName(m_text);
    show();
}

void showFocusFrame(QWidget &form)
{
    form.setAttribute(Qt::WA_KeyboardFocusChange);
}

void nameBuddiesAfterLabels(QWidget &form)
{
    const QList<QLabel *> labels = form.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (QWidget *buddy = label->buddy(); buddy != nullptr && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(label->text());
    }
}

void setFormBorder(QWidget &form, FormBorder border)
{
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == FormBorder::Single)
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::Dialog;
    form.setWindowFlags(flags);
    form.setFixedSize(form.size());
}

void placeForm(QWidget &form)
{
    const QPoint designed(form.property("Left").toInt(), form.property("Top").toInt());
    form.move(fittedPosition(form, designed));
    keepOnScreen(form);
}
