// The toolkit's floor for the start-up benchmark: a Qt Widgets window of the
// same size and controls as the main window (three line edits, labels, a
// button), built by hand, with nothing else.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Квармель"));
    window.setFixedSize(124, 241);
    window.move(480, 280);
    const char *const labels[] = {"Ёмкость (mA*ч):", "Ток заряда (mA):", "Время заряда (ч):", "О программе...",
                                  "Доп. инфо..."};
    const int labelTops[] = {16, 64, 112, 160, 176};
    for (int i = 0; i < 5; ++i)
        (new QLabel(QString::fromUtf8(labels[i]), &window))->setGeometry(16, labelTops[i], 89, 13);
    const char *const texts[] = {"1000", "100", "16"};
    for (int i = 0; i < 3; ++i)
        (new QLineEdit(QString::fromUtf8(texts[i]), &window))->setGeometry(17, 32 + 48 * i, 90, 21);
    (new QPushButton(QStringLiteral("Выход"), &window))->setGeometry(24, 200, 75, 25);
    window.show();
    return application.exec();
}
