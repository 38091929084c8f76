// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms as data, generated from their Qt Designer files: every control
// as its form gives it, the forms' captions, places, sizes, font, tab orders
// and keys, and the reference notes taken whole from their file.

#include "core/forms/layouts.h"
#include "table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A row printed by its name, where a case fails (rather than GoogleTest's
// bytes of it).
template <table::Named Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

using forms::Colour;
using forms::Cursor;
using forms::Kind;

// A control as its form's Designer file gives it; what a row leaves out is
// empty, none or false.
struct Control
{
    // The rows fill this struct with designated initialisers, which C++ takes only in the order of
    // declaration, so a member moved here breaks rows that name it in the old order. This name is
    // also the key by which the Controls test finds the control in its form.
    std::string_view name{};
    Kind kind = Kind::Label;
    // Empty for a control that lies on the form itself.
    std::string_view parent{};
    forms::Rect geometry{};
    // Where this holds FromReferenceFile, the Controls test leaves the text uncompared.
    std::string_view text{};
    std::string_view hint{};
    std::string_view accessibleName{};
    std::string_view accessibleDescription{};
    // A name here, while the form's own control holds an optional place; the Controls test turns
    // that place into a name before it compares.
    std::string_view buddy{};
    // The name of the action a link does.
    std::string_view action{};
    Cursor cursor = Cursor::Arrow;
    std::optional<Colour> colour{};
    bool underlined = false;
    bool readOnly = false;
    bool selectAllOnClick = false;
    // Kept apart from tabStop, since a control may take the focus and yet be passed over by Tab:
    // chargeTimeEdit has true here and false there.
    bool takesFocus = false;
    bool tabStop = false;
};

// The reference notes' text, which comes from res/reference.txt (checked by
// referenceNotes).
constexpr std::string_view FromReferenceFile = "<res/reference.txt>";

// Gives the kind as text, so that a failed comparison prints a word and not a number. The switch
// has no default, which lets a compiler that warns of unhandled enumerators point out a new kind.
const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Panel:
        return "Panel";
    case Kind::Label:
        return "Label";
    case Kind::Field:
        return "Field";
    case Kind::Link:
        return "Link";
    case Kind::Button:
        return "Button";
    case Kind::Image:
        return "Image";
    case Kind::PlainText:
        return "PlainText";
    case Kind::Notes:
        return "Notes";
    }
    // Reached only by a value without a case above. A new kind needs its own case, because two
    // kinds that both give "?" would compare equal in the Controls test.
    return "?";
}

// Works as kindName does, and a new cursor needs its case here for the same reason.
const char *cursorName(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Arrow:
        return "Arrow";
    case Cursor::IBeam:
        return "IBeam";
    case Cursor::PointingHand:
        return "PointingHand";
    }
    return "?";
}

// Puts a colour, or the lack of one, into a single comparable text: Blue gives "(0, 0, 255)", an
// empty optional gives "none".
std::string colourName(const std::optional<Colour> &colour)
{
    // Has to come first, since reading the channels of an empty optional is undefined.
    if (!colour)
        return "none";
    return "(" + std::to_string(colour->red) + ", " + std::to_string(colour->green) + ", " +
           std::to_string(colour->blue) + ")";
}

// A rectangle's place and size, as GoogleTest prints them.
std::array<int, 4> place(const forms::Rect &r)
{
    // Both sides of a comparison go through this order, so a failure shows four plain numbers; the
    // main window gives 480, 280, 124, 241.
    return {r.x, r.y, r.width, r.height};
}

// The names of the controls at `places` in `form`.
std::vector<std::string_view> names(const forms::Form &form, std::span<const std::size_t> places)
{
    // The views point at the names the form refers to and copy nothing, so they hold only as long
    // as those names do.
    std::vector<std::string_view> found;
    // Keeps the order of the places, so that comparing the result checks the order as well as the
    // names.
    for (const std::size_t place : places)
        found.push_back(form.control(place).name);
    return found;
}

// The control of `form` so named; the test fails where there is none.
const forms::Control &controlNamed(const forms::Form &form, std::string_view name)
{
    // The first match wins, and the reference returned is to the form's own control.
    for (const forms::Control &c : form.controls) {
        if (c.name == name)
            return c;
    }
    // Records the failure and goes on; GoogleTest's fatal checks return without a value and so
    // can't stand in a function that returns a reference.
    ADD_FAILURE() << "no control " << name;
    // Gives the caller something valid to refer to, which needs a form with at least one control.
    // The caller's checks then run against this other control, so the failure recorded above is
    // the one to read first.
    return form.controls.front();
}

// A form: its name, caption, place on the screen and client area's size,
// its controls in their order, its tab order, and each action's name, text
// and shortcut.
struct FormRow
{
    // Labels the case in the test's output; the form's own name is formName.
    std::string_view name;
    const forms::Form *form;
    std::string_view formName;
    std::string_view caption;
    forms::Rect geometry;
    std::vector<std::string_view> controls;
    std::vector<std::string_view> tabOrder;
    // One flat list, three strings to an action in the order name, text, shortcut: the main
    // window's six strings are two actions.
    std::vector<std::string_view> actions;
};

// Constant but not constexpr, because the rows hold vectors, whose heap storage can't outlast
// constant evaluation. The rows take only the forms' addresses, so it doesn't matter which is
// initialised first.
const FormRow formRows[] = {
    // The main window's caption is the program's title, not the form's.
    {"main window",
     &forms::mainWindow,
     "MainWindow",
     "",
     {480, 280, 124, 241},
     {"panel", "capacityLabel", "currentLabel", "chargeTimeLabel", "chargeTimeEdit", "aboutLink", "referenceLink",
      "exitButton", "capacityEdit", "currentEdit"},
     {"exitButton", "chargeTimeEdit", "capacityEdit", "currentEdit"},
     {"aboutAction", "О программе...", "Shift+F1", "referenceAction", "Доп. инфо...", "F1"}},
    {"About dialog",
     &forms::aboutDialog,
     "AboutDialog",
     "О программе...",
     {556, 417, 261, 157},
     {"okButton", "iconImage", "aboutText", "addressLink"},
     {"okButton", "aboutText"},
     {}},
    {"reference dialog",
     &forms::referenceDialog,
     "ReferenceDialog",
     "Дополнительная информация",
     {318, 241, 425, 332},
     {"okButton", "referenceText"},
     {"okButton", "referenceText"},
     {}},
};

// Holds no state; it only ties the row type to the test body and to the instantiation below.
class Forms : public ::testing::TestWithParam<FormRow>
{
};

// Flattens the controls, tab order and actions into lists of strings, so that one comparison of
// each covers count, order and content, and a failure prints both lists whole.
TEST_P(Forms, areAsTheirDesignerFiles)
{
    const FormRow &row = GetParam();
    const forms::Form &f = *row.form;
    EXPECT_EQ(f.name, row.formName);
    EXPECT_EQ(f.caption, row.caption);
    EXPECT_EQ(place(f.geometry), place(row.geometry));
    // Every form in the font the forms were laid out in.
    EXPECT_EQ(f.fontFamily, "FreeSans");
    EXPECT_EQ(f.fontPoints, 8);
    // Gathered in the form's order, so a control that is added, dropped or moved fails here even
    // if its own data is right.
    std::vector<std::string_view> controlNames;
    for (const forms::Control &c : f.controls)
        controlNames.push_back(c.name);
    EXPECT_EQ(controlNames, row.controls);
    // The form stores places and the row gives names. With the controls listed above, the main
    // window's order of exitButton, chargeTimeEdit, capacityEdit, currentEdit stands for the
    // places 7, 4, 8, 9. The order may hold a control that is no tab stop, as chargeTimeEdit is.
    EXPECT_EQ(names(f, f.tabOrder), row.tabOrder);
    // Stays empty for a form without actions, which matches the empty list in its row.
    std::vector<std::string_view> actionTexts;
    for (const forms::Action &a : f.actions)
        actionTexts.insert(actionTexts.end(), {a.name, a.text, a.shortcut});
    EXPECT_EQ(actionTexts, row.actions);
}

// ValuesIn copies the rows, and the test body runs once for each; without an instantiation the
// body would have no cases to run.
INSTANTIATE_TEST_SUITE_P(FormLayout, Forms, ::testing::ValuesIn(formRows), table::RowName());

// The forms' enumerations name each control by its place.
TEST(FormLayout, namesArePlaces)
{
    // The main window's samples include both ends of its list, panel at place 0 and currentEdit at
    // 9, so an enumeration shifted against the controls fails here.
    EXPECT_EQ(forms::mainWindow.control(forms::MainWindowControl::panel).name, "panel");
    EXPECT_EQ(forms::mainWindow.control(forms::MainWindowControl::capacityEdit).name, "capacityEdit");
    EXPECT_EQ(forms::mainWindow.control(forms::MainWindowControl::currentEdit).name, "currentEdit");
    EXPECT_EQ(forms::mainWindow.control(forms::MainWindowControl::exitButton).name, "exitButton");
    EXPECT_EQ(forms::aboutDialog.control(forms::AboutDialogControl::addressLink).name, "addressLink");
    EXPECT_EQ(forms::referenceDialog.control(forms::ReferenceDialogControl::okButton).name, "okButton");
}

// The main window's keys, parsed with its data.
TEST(FormLayout, actionsKeys)
{
    // Stops the test on a wrong count, because the lines below index both actions and would read
    // past the end of a shorter list.
    ASSERT_EQ(forms::mainWindow.actions.size(), 2U);
    // Members left out keep their defaults, so this also demands that Ctrl and Alt are off. The
    // parentheses around the braces keep the macro from splitting its argument at the comma.
    EXPECT_EQ(forms::mainWindow.actions[0].keys, (forms::Keys{.functionKey = 1, .shift = true}));
    EXPECT_EQ(forms::mainWindow.actions[1].keys, (forms::Keys{.functionKey = 1}));
}

// A shortcut's text, and its keys; or none, where the text is no shortcut.
struct ShortcutRow
{
    std::string_view name;
    std::string_view text;
    // An empty optional stands for a refusal by std::invalid_argument, not for a Keys value
    // without a key.
    std::optional<forms::Keys> keys;
};

// F24 beside F25, and F1 beside F0, mark the two ends of the accepted range. In the accepted texts
// the modifiers come first and a single key last. The initialisers follow the order of the members
// of Keys, not that of the text, so "Ctrl+Shift+5" sets shift before control.
const ShortcutRow shortcutRows[] = {
    {"a function key", "F1", forms::Keys{.functionKey = 1}},
    {"the last function key", "F24", forms::Keys{.functionKey = 24}},
    {"with Shift", "Shift+F1", forms::Keys{.functionKey = 1, .shift = true}},
    {"a letter with Ctrl and Alt", "Ctrl+Alt+C", forms::Keys{.character = 'C', .control = true, .alt = true}},
    {"a digit with Ctrl+Shift", "Ctrl+Shift+5", forms::Keys{.character = '5', .shift = true, .control = true}},
    {"empty: no key", "", std::nullopt},
    {"a modifier alone", "Shift", std::nullopt},
    {"a modifier last", "F1+Shift", std::nullopt},
    {"beyond F24", "F25", std::nullopt},
    {"F0", "F0", std::nullopt},
    {"a function key's name misspelt", "F1x", std::nullopt},
    {"a lower-case letter", "Ctrl+c", std::nullopt},
    {"a modifier it does not know", "Meta+F1", std::nullopt},
    {"a plus without a key", "Shift+", std::nullopt},
};

class Shortcut : public ::testing::TestWithParam<ShortcutRow>
{
};

TEST_P(Shortcut, parsesOrRefuses)
{
    const ShortcutRow &row = GetParam();
    // The optional picks the check: "F24" must give equal keys, while "F25" must throw, and an
    // exception of an unrelated type fails the case too.
    if (row.keys)
        EXPECT_EQ(forms::parseShortcut(row.text), *row.keys);
    else
        EXPECT_THROW(forms::parseShortcut(row.text), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(FormLayout, Shortcut, ::testing::ValuesIn(shortcutRows), table::RowName());

// A control of a form, as expected.
struct ControlRow
{
    std::string_view name;
    const forms::Form *form;
    // Its name is looked up in the row's form, so okButton can stand in the rows of two dialogs
    // without a clash.
    Control expected;
};

// Blue underlined links with a pointing hand; fields with an I-beam;
// buttons, fields and text views take the focus by Tab unless the form
// says otherwise.
constexpr Colour Blue{0, 0, 255};

// Covers the ten controls of the main window, the four of the About dialog and the two of the
// reference dialog. A member left out is still checked, against its default: capacityLabel's row
// demands that it takes no focus. A new control fails the Forms test until it is listed there, but
// its row here has to be added by hand.
const ControlRow controlRows[] = {
    {"main window: panel", &forms::mainWindow,
     Control{
         .name = "panel", .kind = Kind::Panel, .parent = "", .geometry = {0, 0, 124, 241}, .cursor = Cursor::Arrow}},
    {"main window: capacityLabel", &forms::mainWindow,
     Control{.name = "capacityLabel",
             .kind = Kind::Label,
             .parent = "panel",
             .geometry = {16, 16, 80, 13},
             .text = "Ёмкость (mA*ч):",
             .buddy = "capacityEdit",
             .cursor = Cursor::Arrow}},
    {"main window: currentLabel", &forms::mainWindow,
     Control{.name = "currentLabel",
             .kind = Kind::Label,
             .parent = "panel",
             .geometry = {16, 64, 85, 13},
             .text = "Ток заряда (mA):",
             .buddy = "currentEdit",
             .cursor = Cursor::Arrow}},
    {"main window: chargeTimeLabel", &forms::mainWindow,
     Control{.name = "chargeTimeLabel",
             .kind = Kind::Label,
             .parent = "panel",
             .geometry = {16, 112, 89, 13},
             .text = "Время заряда (ч):",
             .buddy = "chargeTimeEdit",
             .cursor = Cursor::Arrow}},
    // The result field: read-only, focused by a click or an arrow key, not by Tab.
    {"main window: chargeTimeEdit", &forms::mainWindow,
     Control{.name = "chargeTimeEdit",
             .kind = Kind::Field,
             .parent = "panel",
             .geometry = {17, 128, 90, 21},
             .text = "16",
             .cursor = Cursor::IBeam,
             .readOnly = true,
             .takesFocus = true,
             .tabStop = false}},
    {"main window: aboutLink", &forms::mainWindow,
     Control{.name = "aboutLink",
             .kind = Kind::Link,
             .parent = "panel",
             .geometry = {25, 160, 77, 13},
             .text = "О программе...",
             .accessibleDescription = "Клавиши Shift+F1",
             .action = "aboutAction",
             .cursor = Cursor::PointingHand,
             .colour = Blue,
             .underlined = true}},
    {"main window: referenceLink", &forms::mainWindow,
     Control{.name = "referenceLink",
             .kind = Kind::Link,
             .parent = "panel",
             .geometry = {32, 176, 62, 13},
             .text = "Доп. инфо...",
             .accessibleDescription = "Клавиша F1",
             .action = "referenceAction",
             .cursor = Cursor::PointingHand,
             .colour = Blue,
             .underlined = true}},
    {"main window: exitButton", &forms::mainWindow,
     Control{.name = "exitButton",
             .kind = Kind::Button,
             .parent = "panel",
             .geometry = {24, 200, 75, 25},
             .text = "Выход",
             .cursor = Cursor::Arrow,
             .takesFocus = true,
             .tabStop = true}},
    // The input fields lie on the form, above the panel.
    {"main window: capacityEdit", &forms::mainWindow,
     Control{.name = "capacityEdit",
             .kind = Kind::Field,
             .parent = "",
             .geometry = {17, 32, 90, 21},
             .text = "1000",
             .hint = "Ёмкость батареи в mA*ч (например 170, 1000, 2300...)",
             .cursor = Cursor::IBeam,
             .selectAllOnClick = true,
             .takesFocus = true,
             .tabStop = true}},
    {"main window: currentEdit", &forms::mainWindow,
     Control{.name = "currentEdit",
             .kind = Kind::Field,
             .parent = "",
             .geometry = {17, 80, 90, 21},
             .text = "100",
             .hint = "Ток заряда в mA (например 100, 250...)",
             .cursor = Cursor::IBeam,
             .selectAllOnClick = true,
             .takesFocus = true,
             .tabStop = true}},

    {"About: okButton", &forms::aboutDialog,
     Control{.name = "okButton",
             .kind = Kind::Button,
             .parent = "",
             .geometry = {184, 128, 75, 25},
             .text = "OK",
             .cursor = Cursor::Arrow,
             .takesFocus = true,
             .tabStop = true}},
    // A label without a text: the program's icon.
    {"About: iconImage", &forms::aboutDialog,
     Control{.name = "iconImage",
             .kind = Kind::Image,
             .parent = "",
             .geometry = {16, 16, 32, 32},
             .cursor = Cursor::Arrow}},
    // Its lines' trailing blanks kept.
    {"About: aboutText", &forms::aboutDialog,
     Control{.name = "aboutText",
             .kind = Kind::PlainText,
             .parent = "",
             .geometry = {72, 16, 145, 81},
             .text = "Программа для расчёта \n"
                     "продолжительности заряда \n"
                     "аккумуляторов.\n"
                     "\n"
                     "Авторы: команда Tolvik\n"
                     "2026 г.",
             .cursor = Cursor::Arrow,
             .readOnly = true,
             .takesFocus = true,
             .tabStop = true}},
    {"About: addressLink", &forms::aboutDialog,
     Control{.name = "addressLink",
             .kind = Kind::Link,
             .parent = "",
             .geometry = {72, 104, 176, 13},
             .text = "http://tolvik.example.org/doc/tolvik/",
             .cursor = Cursor::PointingHand,
             .colour = Blue,
             .underlined = true}},

    {"reference: okButton", &forms::referenceDialog,
     Control{.name = "okButton",
             .kind = Kind::Button,
             .parent = "",
             .geometry = {176, 296, 75, 25},
             .text = "OK",
             .cursor = Cursor::Arrow,
             .takesFocus = true,
             .tabStop = true}},
    {"reference: referenceText", &forms::referenceDialog,
     Control{.name = "referenceText",
             .kind = Kind::Notes,
             .parent = "",
             .geometry = {0, 0, 425, 281},
             .text = FromReferenceFile,
             .accessibleName = "Справка о заряде аккумуляторов",
             .cursor = Cursor::Arrow,
             .readOnly = true,
             .takesFocus = true,
             .tabStop = true}},
};

class Controls : public ::testing::TestWithParam<ControlRow>
{
};

TEST_P(Controls, areAsTheirDesignerFiles)
{
    const Control &expected = GetParam().expected;
    // Found by name and not by place, so a mere change of order fails the Forms test and leaves
    // these cases alone.
    const forms::Control &c = controlNamed(*GetParam().form, expected.name);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(kindName(c.kind), kindName(expected.kind));
    EXPECT_EQ(c.parent, expected.parent);
    EXPECT_EQ(place(c.geometry), place(expected.geometry));
    // The marker stands in for a long text that the referenceNotes test checks by its start, end
    // and line count.
    if (expected.text != FromReferenceFile) {
        EXPECT_EQ(c.text, expected.text);
    }
    EXPECT_EQ(c.hint, expected.hint);
    EXPECT_EQ(c.accessibleName, expected.accessibleName);
    EXPECT_EQ(c.accessibleDescription, expected.accessibleDescription);
    // The optional is tested before it is read, and a control without a buddy gives an empty name,
    // equal to a row that leaves buddy out. For capacityLabel the place should be 8, which gives
    // "capacityEdit".
    EXPECT_EQ(c.buddy ? GetParam().form->control(*c.buddy).name : std::string_view(), expected.buddy);
    // This place counts in the form's actions, not in its controls: aboutLink should hold 0, the
    // place of aboutAction. A link may have none, as addressLink does.
    EXPECT_EQ(c.action ? GetParam().form->actions[*c.action].name : std::string_view(), expected.action);
    EXPECT_STREQ(cursorName(c.cursor), cursorName(expected.cursor));
    // Compared as text, so a missing colour and black stay distinct: "none" against "(0, 0, 0)".
    EXPECT_EQ(colourName(c.colour), colourName(expected.colour));
    EXPECT_EQ(c.underlined, expected.underlined);
    EXPECT_EQ(c.readOnly, expected.readOnly);
    EXPECT_EQ(c.selectAllOnClick, expected.selectAllOnClick);
    EXPECT_EQ(c.takesFocus, expected.takesFocus);
    EXPECT_EQ(c.tabStop, expected.tabStop);
}

INSTANTIATE_TEST_SUITE_P(FormLayout, Controls, ::testing::ValuesIn(controlRows), table::RowName());

// The reference notes: res/reference.txt whole, without its final line
// break; each paragraph indented by eight blanks.
TEST(FormLayout, referenceNotes)
{
    // A view of the form's text; the lines cut from it below are views of the same characters.
    const std::string_view notes = forms::referenceDialog.control(forms::ReferenceDialogControl::referenceText).text;
    // The message shows at most the first 120 bytes, not letters, so it may end in the middle of a
    // Cyrillic one.
    EXPECT_TRUE(notes.starts_with("        Зарядные устройства для никель-кадмиевых (NiCd)")) << notes.substr(0, 120);
    // Matching the last words without a line break after them shows that the final one is gone. In
    // the message, std::min keeps the subtraction from wrapping round on a short text: 50 bytes
    // start at 0, 1000 bytes at 880.
    EXPECT_TRUE(notes.ends_with("\nобщее время заряда должно быть не меньше расчётного."))
        << notes.substr(notes.size() - std::min<std::size_t>(notes.size(), 120));
    std::vector<std::string_view> lines;
    // Cuts the text at its line breaks and leaves from the middle, once the last piece is stored.
    // For "a\nb" it stores "a" from 0 to 1, sets start to 2, finds no further break, stores "b"
    // and stops.
    for (std::size_t start = 0;;) {
        const std::size_t end = notes.find('\n', start);
        // On the last line end is npos, which as a count means all that is left, so it is passed
        // on without the subtraction.
        lines.push_back(notes.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        // Steps over the break itself. After a break at the very end start equals the size, which
        // find and substr both accept, and an empty last line would be stored, raising the count
        // checked below.
        start = end + 1;
    }
    // Means 20 line breaks in the text. It has to stop the test on failure, because lines[9] below
    // would otherwise be read from a list that may be too short.
    ASSERT_EQ(lines.size(), 21u);
    // Index 9 is the tenth line, where a paragraph must begin; a line gained or lost before it
    // fails here even if the total still comes to 21.
    EXPECT_TRUE(lines[9].starts_with("        Время заряда")) << lines[9];
}

} // namespace
