#include "app/application.h"

#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("tolvik"));
    // The forms are laid out for "MS Sans Serif" 8 pt at 96 dpi. FreeSans has
    // Cyrillic glyphs and nearly the same advance widths; the usual fallback,
    // DejaVu Sans, is so much wider that labels would be clipped.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"));
}

TApplication::~TApplication()
{
    while (!m_forms.empty()) {
        m_forms.back().forget();
        m_forms.pop_back();
    }
}

int TApplication::Run()
{
    if (!m_forms.empty())
        m_forms.front().widget->show();
    return exec();
}

void TApplication::ShowException(QString message)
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

    QMessageBox box(QMessageBox::Critical, m_title, message, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void TApplication::reportCurrentException()
{
    QString message;
    try {
        throw;
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    if (TApplication *application = instance())
        application->ShowException(message);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}
