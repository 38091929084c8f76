// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/app/failure_box.h"

#include "core/forms/main_form.h"
#include "core/program/program.h"
#include "qt/behaviour/activation_kept.h"
#include "qt/behaviour/enter_on_release.h"
#include "qt/behaviour/screen_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace {

std::unique_ptr<QMessageBox> makeBox()
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromUtf8(program::title), QString(),
                                             QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    keepOnScreen(*box);
    // Enter closes the box as it comes up: the key is the box's to the end,
    // and nothing of it reaches the window behind.
    clickOnEnterRelease(*box->button(QMessageBox::Ok));
    // Ctrl+C copies what the box says, as on Windows, to be pasted into a report.
    QObject::connect(new QShortcut(QKeySequence::Copy, box.get()), &QShortcut::activated, box.get(),
                     [shown = box.get()] {
                         QGuiApplication::clipboard()->setText(QString::fromStdString(
                             forms::failureBoxCopy(shown->windowTitle().toStdString(), shown->text().toStdString())));
                     });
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

void FailureBox::show(const QString &message)
{
    cancelGrabsAndPopups();
    const ActivationKept activation;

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
    box->setText(QString::fromStdString(forms::failureText(message.toStdString())));
    box->exec();
}
