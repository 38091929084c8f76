// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "app/enter_on_release.h"
#include "app/program_info.h"
#include "app/screen_fit.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(program::name());
    // On Wayland the window is matched to its desktop entry (and so to its
    // icon) by this id.
    setDesktopFileName(program::appId());
    // The interface is Russian whatever the locale, Qt's own texts too (the
    // fields' context menu, ...). Without the translation they stay English.
    // (Carried in the program where the system has no copy: Windows.)
    if (m_qtTexts.load(QStringLiteral("qtbase_ru"), QStringLiteral(":/i18n")) ||
        m_qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
    // The forms are laid out for "MS Sans Serif" 8 pt at 96 dpi. FreeSans has
    // Cyrillic glyphs and nearly the same advance widths; the usual fallbacks
    // (DejaVu Sans, Liberation Sans) are wider, and labels would be clipped.
    // The program carries it, so the layout holds whatever fonts are installed.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/FreeSans.ttf"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"));
    // One font for the whole interface, Qt's menus, hints and message boxes
    // too, as on the classic desktop the forms were drawn for. (A second
    // family would also cost the start-up a fontconfig fallback search.)
    // Hinted vertically only, as fontconfig does by default: full hinting
    // (Windows' GDI) rounds every advance up and makes three labels a pixel
    // wider than their boxes.
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    setFont(font);
}

Application::~Application()
{
    while (!m_windows.empty())
        m_windows.pop_back();
}

void Application::showFailure(QString message)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
    for (QWidget *popup = activePopupWidget(); popup != nullptr; popup = activePopupWidget()) {
        if (!popup->close())
            popup->hide();
    }

    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += u'.';

    const QPointer<QWidget> active = activeWindow();
    const QPointer<QWidget> focus = focusWidget();

    // A failure while the box is up (from a timer: the windows take no input
    // then) gets a box of its own.
    std::unique_ptr<QMessageBox> ownBox;
    const auto makeBox = [] {
        auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, program::title(), QString(), QMessageBox::Ok);
        keepOnScreen(*box);
        // Closed by Enter as the key comes up, so that the key, held or not,
        // is the box's to the end and nothing of it reaches the window behind.
        clickOnEnterRelease(*box->button(QMessageBox::Ok));
        return box;
    };
    if (!m_failureBox)
        m_failureBox = makeBox();
    QMessageBox *box = m_failureBox.get();
    if (box->isVisible()) {
        ownBox = makeBox();
        box = ownBox.get();
    }
    box->setWindowModality(Qt::ApplicationModal);
    box->setText(message);
    box->exec();

    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void Application::reportCurrentException()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return; // called outside a catch block: nothing to report
    QString message;
    try {
        std::rethrow_exception(current);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    if (Application *application = instance())
        application->showFailure(message);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}
