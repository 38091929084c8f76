#include "modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

QList<SeenBox> answerBoxes(const std::function<void()> &action)
{
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        seen.append({box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->windowModality()});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    // Activation goes back to the window below through the window system,
    // a few events after the box has closed.
    if (!seen.isEmpty())
        (void)QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; });
    return seen;
}
