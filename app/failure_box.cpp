// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/failure_box.h"

#include "app/program_info.h"
#include "behaviour/enter_on_release.h"
#include "behaviour/screen_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

// What Ctrl+C copies of a message box, in the form Windows' message boxes
// give: the caption, the text and the buttons, each between lines of dashes.
QString copiedText(const QMessageBox &box)
{
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton *button : box.buttons())
        buttons += button->text().remove(u'&') + u' ';
    buttons.chop(1);
    return rule + box.windowTitle() + u'\n' + rule + box.text() + u'\n' + rule + buttons + u'\n' + rule;
}

std::unique_ptr<QMessageBox> makeBox()
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, program::title(), QString(), QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    keepOnScreen(*box);
    // Enter closes the box as it comes up: the key is the box's to the end,
    // and nothing of it reaches the window behind.
    clickOnEnterRelease(*box->button(QMessageBox::Ok));
    // Ctrl+C copies what the box says, as on Windows, to be pasted into a report.
    QObject::connect(new QShortcut(QKeySequence::Copy, box.get()), &QShortcut::activated, box.get(),
                     [copied = box.get()] { QGuiApplication::clipboard()->setText(copiedText(*copied)); });
    return box;
}

void cancelGrabsAndPopups()
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
    for (QWidget *popup = QApplication::activePopupWidget(); popup != nullptr;
         popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            popup->hide();
    }
}

} // namespace

void FailureBox::show(QString message)
{
    cancelGrabsAndPopups();
    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += u'.';

    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    // A failure while the box is up (from a timer: the windows take no input
    // then) gets a box of its own.
    std::unique_ptr<QMessageBox> ownBox;
    if (!m_box)
        m_box = makeBox();
    QMessageBox *box = m_box.get();
    if (box->isVisible()) {
        ownBox = makeBox();
        box = ownBox.get();
    }
    box->setText(message);
    box->exec();

    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}
