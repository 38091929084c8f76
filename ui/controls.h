// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The few control behaviours the forms need that Qt's widgets lack. Each class
// is promoted in the forms in place of the Qt widget it extends.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

// A single-line edit that tells of left-button clicks. Its text is bounded at
// MaxTextLength characters: an edit that would make it longer (a paste, a
// drop, typing at the limit) is refused whole, with one beep, since a cut-off
// number would be a wrong one. A pasted or dropped text with a line break
// keeps only its first line.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Far beyond any number a person means, leading blanks included, and
    // short enough that a keystroke in a full field takes under 50 ms and the
    // focused field next to no processor time (bench/keystroke_bench).
    static constexpr int MaxTextLength = 65536;

    explicit TEdit(QWidget *parent = nullptr);

    // Where the character at `offset` is drawn, in the edit's coordinates;
    // null past the end of the text.
    QRect characterRect(int offset) const;

Q_SIGNALS:
    void clicked();
    // An edit was refused (and the beep sounded).
    void editRefused();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A label that tells of left-button clicks: a link, to assistive technology
// too, where it can be pressed. Its text keeps the colour its form gives it
// while that is readable on the form's background (a contrast of at least
// 4.5:1); on a background where it is not, as under a dark theme, it takes the
// palette's link colour, or a lighter shade of its own, that is. It looks
// again whenever the palette changes.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keepReadable();

    QColor m_formColour;
    bool m_recolouring = false;
};

// The contrast ratio of two colours by WCAG 2 (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

// `preferred` when its contrast with `background` is at least 4.5:1; else
// `fallback` when that reaches it; else `preferred` made lighter (on a dark
// background) or darker (on a light one) until it does.
QColor readableColour(const QColor &preferred, const QColor &fallback, const QColor &background);

// A push button that Enter and Return click when it has the focus, on every
// platform theme, and that passes the focus on to its siblings with the arrow
// keys, tab stops or not. Like Space, Enter clicks as the key comes up, once,
// and only if it went down on this button: a held Enter that closes a dialog
// does not go on to click a button behind it. (Whether the key went down
// anew or repeats is not asked: Qt on Windows takes a fresh press for a
// repeat after an Enter whose release it missed, as when a message box
// closed on it.)
class TButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_enterDown = false;
};

// Multi-line text controls with the narrow inner margin of a classic edit
// control instead of Qt's 4 px document margin, so that the dialogs' texts
// fit their boxes. A flat memo reads as plain text on the form: no frame, and
// the button-face colour behind the text.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)

public:
    explicit TMemo(QWidget *parent = nullptr);

    bool isFlat() const { return m_flat; }
    void setFlat(bool flat);

private:
    bool m_flat = false;
};

class TRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget *parent = nullptr);
};

// A panel drawn with a lowered outer and a raised inner bevel.
class TPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A modal dialog form with no default or cancel button: Escape, Return and
// Enter that reach the dialog itself do nothing (a focused TButton handles its
// own Enter). Each showing gives the focus back to the control that had it
// when the dialog was last hidden; hiding gives the activation back to the
// window that had it before the dialog was shown.
//
// A dialog is created at start-up but builds its form (buildForm) only when it
// is first polished: just before its first showing, or when ensurePolished()
// asks for it. Until then it costs the start-up nothing.
class TDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

protected:
    virtual void buildForm() = 0;

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> m_lastFocus;
    QPointer<QWidget> m_previousActive;
    bool m_built = false;
};

// Tells a screen-reader user a text without showing anything: an invisible
// notification object of the form (Qt 6.4 has no announcement of its own, and
// Orca 43 speaks a notification as it is shown). The text is told once it has
// stood for Delay ms, so that typing "2500" tells one result, not four.
class TAnnouncement : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Delay = 500;

    explicit TAnnouncement(QWidget *parent);

    // Tells `text` after the delay, unless another text comes first.
    void announce(const QString &text);

private:
    void tell();

    QTimer m_delay;
    QString m_text;
};

// Draws the focus frame of the focused control from the moment a form is
// shown, as classic desktop forms do; Qt otherwise waits for the first
// keyboard focus change. Call from the form's showEvent: showing a window
// clears the setting.
void showFocusFrame(QWidget &form);

// Makes the controls above known to assistive technology (once, at start-up).
void installControlsAccessibility();

enum class FormBorder {
    Single, // fixed size; system menu, minimise and close boxes
    Dialog, // fixed size; system menu and close box
};

// The three steps that finish a form once its definition is set up, before it
// is first shown.

// A control that is a label's buddy gets the label's text as its accessible
// name, wherever the two sit in the form.
void nameBuddiesAfterLabels(QWidget &form);

// Gives a top-level form its border's title-bar buttons and fixes its size to
// the size of its form definition.
void setFormBorder(QWidget &form, FormBorder border);

// Moves a top-level form to the screen position of its dynamic properties
// "Left" and "Top" (where the window system lets a program place its
// windows), or the nearest position where the whole form, frame and all, fits
// the screen; and keeps it on the screen at every showing (app/screen_fit.h).
void placeForm(QWidget &form);
