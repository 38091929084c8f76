// What assistive technology sees of the main window: names, descriptions,
// roles and actions, read through QAccessible.

#include "support/test_main.h"
#include "ui/Unit1.h"
#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controls_data();
    void controls();
    void linkLabelPress();

private:
    std::unique_ptr<TForm1> m_form;
};

void TestAccessibility::initTestCase()
{
    installControlsAccessibility(); // as the program does, before its forms exist
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("focusable");

    QTest::newRow("capacity") << "Edit1" << QAccessible::EditableText << "Ёмкость (mA*ч):"
                              << "Ёмкость батареи в mA*ч (например 170, 1000, 2300...)" << true;
    QTest::newRow("current") << "Edit2" << QAccessible::EditableText << "Ток заряда (mA):"
                             << "Ток заряда в mA (например 100, 250...)" << true;
    QTest::newRow("result") << "Edit3" << QAccessible::EditableText << "Время заряда (ч):"
                            << "" << true;
    QTest::newRow("About link") << "Label4" << QAccessible::Link << "О программе..."
                                << "" << false;
    QTest::newRow("reference link") << "Label5" << QAccessible::Link << "Доп. инфо..."
                                    << "" << false;
    QTest::newRow("Exit") << "Button1" << QAccessible::Button << "Выход"
                          << "" << true;
}

void TestAccessibility::controls()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    QFETCH(bool, focusable);

    auto *widget = m_form->findChild<QWidget *>(name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QCOMPARE(accessible->state().focusable, focusable);

    // Reachable from the window through the tree of accessible objects.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QList<QAccessibleInterface *> pending{window};
    bool found = false;
    while (!pending.isEmpty() && !found) {
        QAccessibleInterface *node = pending.takeFirst();
        found = node == accessible;
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
    }
    QVERIFY(found);

    if (role == QAccessible::Link || role == QAccessible::Button)
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// Pressing a link label through its accessible action is the same as a click.
void TestAccessibility::linkLabelPress()
{
    TLabel link;
    QSignalSpy linkClicked(&link, &TLabel::clicked);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&link);
    QCOMPARE(accessible->role(), QAccessible::Link);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(linkClicked.count(), 1);
}

TOLVIK_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
