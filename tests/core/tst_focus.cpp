// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the focus starts in a form, and where an arrow key moves it from a
// button: on small forms made here, whose tab order differs from the order
// of their controls, and on the program's own forms.

#include "core/forms/focus.h"
#include "core/forms/layouts.h"
#include "table.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

using forms::Control;
using forms::Kind;

// The name of the control at `place` in `form`; empty for none.
std::string_view nameAt(const forms::Form &form, std::optional<std::size_t> place)
{
    return place ? form.control(*place).name : std::string_view();
}

// The place of the control so named in `form`; one past its controls for a
// name that is none of them.
std::size_t placeOf(const forms::Form &form, std::string_view name)
{
    std::size_t place = 0;
    while (place < form.controls.size() && form.controls[place].name != name)
        ++place;
    return place;
}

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
// c, b, a, e, d, by their places.
constexpr std::size_t panelTabOrder[] = {3, 2, 1, 5, 4};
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
constexpr std::size_t noStopTabOrder[] = {0, 1};
constexpr forms::Form noStopForm{.name = "NoStopForm",
                                 .caption = "",
                                 .geometry = {},
                                 .fontFamily = "FreeSans",
                                 .fontPoints = 8,
                                 .controls = noStopControls,
                                 .tabOrder = noStopTabOrder,
                                 .actions = {}};

// A form, and the control that has the focus when it opens (none: empty).
struct InitialRow
{
    std::string_view name;
    const forms::Form *form;
    std::string_view focus;
};

constexpr InitialRow initialRows[] = {
    {"the first tab stop, past a label and a field that is none", &panelForm, "a"},
    {"no tab stop: none", &noStopForm, ""},
    {"the main window: Выход", &forms::mainWindow, "exitButton"},
    {"the About dialog: OK", &forms::aboutDialog, "okButton"},
    {"the reference dialog: OK", &forms::referenceDialog, "okButton"},
};

class InitialFocus : public ::testing::TestWithParam<InitialRow>
{
};

TEST_P(InitialFocus, isTheFirstTabStop)
{
    EXPECT_EQ(nameAt(*GetParam().form, forms::initialFocus(*GetParam().form)), GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(Focus, InitialFocus, ::testing::ValuesIn(initialRows), table::RowName());

// A form, the focused control, the arrow key's direction (forward: right or
// down), and the control that takes the focus (none: empty).
struct ArrowRow
{
    std::string_view name;
    const forms::Form *form;
    std::string_view from;
    bool forward;
    std::string_view to;
};

// The panel's tab order: c, b, a, e, d.
constexpr ArrowRow arrowRows[] = {
    {"a forward: past e, on another parent, to d", &panelForm, "a", true, "d"},
    {"a backward: to the field b, no tab stop", &panelForm, "a", false, "b"},
    {"d forward: round the end, past the label c, to b", &panelForm, "d", true, "b"},
    {"d backward: past e to a", &panelForm, "d", false, "a"},
    {"b forward: a", &panelForm, "b", true, "a"},
    {"b backward: round the start, past c, to d", &panelForm, "b", false, "d"},
    {"e, alone on its parent, forward: none", &panelForm, "e", true, ""},
    {"e, alone on its parent, backward: none", &panelForm, "e", false, ""},
    {"a control outside the tab order: none", &panelForm, "panel", true, ""},
    {"an unknown name: none", &panelForm, "z", true, ""},
    {"the field alone that takes the focus: none", &noStopForm, "field", true, ""},

    // The main window: the fields for the capacity and the current lie on
    // the form, the button and the result field on the panel.
    {"main window, Выход forward: the result field", &forms::mainWindow, "exitButton", true, "chargeTimeEdit"},
    {"main window, Выход backward: the result field", &forms::mainWindow, "exitButton", false, "chargeTimeEdit"},
};

class ArrowKeyFocus : public ::testing::TestWithParam<ArrowRow>
{
};

TEST_P(ArrowKeyFocus, movesAmongTheParentsControls)
{
    const ArrowRow &row = GetParam();
    EXPECT_EQ(nameAt(*row.form, forms::arrowKeyFocus(*row.form, placeOf(*row.form, row.from), row.forward)), row.to);
}

INSTANTIATE_TEST_SUITE_P(Focus, ArrowKeyFocus, ::testing::ValuesIn(arrowRows), table::RowName());

// The generated names are the controls' places.
TEST(Focus, namesArePlaces)
{
    EXPECT_EQ(forms::initialFocus(forms::mainWindow), std::size_t(forms::MainWindowControl::exitButton));
    EXPECT_EQ(forms::arrowKeyFocus(forms::mainWindow, std::size_t(forms::MainWindowControl::exitButton), true),
              std::size_t(forms::MainWindowControl::chargeTimeEdit));
}

} // namespace
