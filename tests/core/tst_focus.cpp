// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the focus starts in a form, and where an arrow key moves it from a
// button: on small forms made here, whose tab order differs from the order
// of their controls, and on the program's own forms.

#include "core/forms/focus.h"
#include "core/forms/layouts.h"

#include <QTest>

namespace {

using forms::Control;
using forms::Kind;

// A control that lies on `parent` (empty: the form itself).
constexpr Control control(std::string_view name, Kind kind, std::string_view parent, bool takesFocus, bool tabStop)
{
    Control c{};
    c.name = name;
    c.kind = kind;
    c.parent = parent;
    c.takesFocus = takesFocus;
    c.tabStop = tabStop;
    return c;
}

// A panel with a button a, a field b that takes the focus by a click or an
// arrow key but not by Tab, a label c, a button d; and a button e on the
// form itself. Its tab order differs from the order of its controls.
constexpr Control panelControls[] = {
    control("panel", Kind::Panel, "", false, false), control("a", Kind::Button, "panel", true, true),
    control("b", Kind::Field, "panel", true, false), control("c", Kind::Label, "panel", false, false),
    control("d", Kind::Button, "panel", true, true), control("e", Kind::Button, "", true, true),
};
constexpr std::string_view panelTabOrder[] = {"c", "b", "a", "e", "d"};
constexpr forms::Form panelForm{.name = "PanelForm",
                                .caption = "",
                                .geometry = {},
                                .fontFamily = "FreeSans",
                                .fontPoints = 8,
                                .controls = panelControls,
                                .tabOrder = panelTabOrder,
                                .actions = {}};

// A form without a tab stop: a label and a field that takes the focus by a click.
constexpr Control noStopControls[] = {
    control("label", Kind::Label, "", false, false),
    control("field", Kind::Field, "", true, false),
};
constexpr std::string_view noStopTabOrder[] = {"label", "field"};
constexpr forms::Form noStopForm{.name = "NoStopForm",
                                 .caption = "",
                                 .geometry = {},
                                 .fontFamily = "FreeSans",
                                 .fontPoints = 8,
                                 .controls = noStopControls,
                                 .tabOrder = noStopTabOrder,
                                 .actions = {}};

const forms::Form &formNamed(const QByteArray &name)
{
    if (name == "panel")
        return panelForm;
    if (name == "no tab stop")
        return noStopForm;
    if (name == "main window")
        return forms::mainWindow;
    if (name == "About")
        return forms::aboutDialog;
    if (name == "reference")
        return forms::referenceDialog;
    qFatal("no form %s", name.constData());
}

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialFocus_data();
    void initialFocus();
    void arrowKeyFocus_data();
    void arrowKeyFocus();
};

void TestFocus::initialFocus_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QByteArray>("focus");

    QTest::newRow("the first tab stop, past a label and a field that is none")
        << QByteArray("panel") << QByteArray("a");
    QTest::newRow("no tab stop: none") << QByteArray("no tab stop") << QByteArray();
    QTest::newRow("the main window: Выход") << QByteArray("main window") << QByteArray("exitButton");
    QTest::newRow("the About dialog: OK") << QByteArray("About") << QByteArray("okButton");
    QTest::newRow("the reference dialog: OK") << QByteArray("reference") << QByteArray("okButton");
}

void TestFocus::initialFocus()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, focus);
    QCOMPARE(bytes(forms::initialFocus(formNamed(form))), focus);
}

void TestFocus::arrowKeyFocus_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QByteArray>("to");

    // The panel's tab order: c, b, a, e, d.
    const QByteArray panel("panel");
    QTest::newRow("a forward: past e, on another parent, to d") << panel << QByteArray("a") << true << QByteArray("d");
    QTest::newRow("a backward: to the field b, no tab stop") << panel << QByteArray("a") << false << QByteArray("b");
    QTest::newRow("d forward: round the end, past the label c, to b")
        << panel << QByteArray("d") << true << QByteArray("b");
    QTest::newRow("d backward: past e to a") << panel << QByteArray("d") << false << QByteArray("a");
    QTest::newRow("b forward: a") << panel << QByteArray("b") << true << QByteArray("a");
    QTest::newRow("b backward: round the start, past c, to d") << panel << QByteArray("b") << false << QByteArray("d");
    QTest::newRow("e, alone on its parent, forward: none") << panel << QByteArray("e") << true << QByteArray();
    QTest::newRow("e, alone on its parent, backward: none") << panel << QByteArray("e") << false << QByteArray();
    QTest::newRow("a control outside the tab order: none") << panel << QByteArray("panel") << true << QByteArray();
    QTest::newRow("an unknown name: none") << panel << QByteArray("z") << true << QByteArray();
    QTest::newRow("the field alone that takes the focus: none")
        << QByteArray("no tab stop") << QByteArray("field") << true << QByteArray();

    // The main window: the fields for the capacity and the current lie on
    // the form, the button and the result field on the panel.
    const QByteArray mainWindow("main window");
    QTest::newRow("main window, Выход forward: the result field")
        << mainWindow << QByteArray("exitButton") << true << QByteArray("chargeTimeEdit");
    QTest::newRow("main window, Выход backward: the result field")
        << mainWindow << QByteArray("exitButton") << false << QByteArray("chargeTimeEdit");
}

void TestFocus::arrowKeyFocus()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, from);
    QFETCH(bool, forward);
    QFETCH(QByteArray, to);
    QCOMPARE(bytes(forms::arrowKeyFocus(formNamed(form), from.toStdString(), forward)), to);
}

QTEST_GUILESS_MAIN(TestFocus)
#include "tst_focus.moc"
