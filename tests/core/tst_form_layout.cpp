// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms as data, generated from their Qt Designer files: every control
// as its form gives it, the forms' captions, places, sizes, font, tab orders
// and keys, and the reference notes taken whole from their file.

#include "core/forms/layouts.h"

#include <QRect>
#include <QTest>

namespace {

using forms::Colour;
using forms::Cursor;
using forms::Kind;

// A control as its form's Designer file gives it; what a row leaves out is
// empty, none or false.
struct Control
{
    std::string_view name{};
    Kind kind = Kind::Label;
    std::string_view parent{};
    forms::Rect geometry{};
    std::string_view text{};
    std::string_view hint{};
    std::string_view accessibleName{};
    std::string_view accessibleDescription{};
    std::string_view buddy{};
    Cursor cursor = Cursor::Arrow;
    std::optional<Colour> colour{};
    bool underlined = false;
    bool readOnly = false;
    bool selectAllOnClick = false;
    bool takesFocus = false;
    bool tabStop = false;
};

// The reference notes' text, which comes from res/reference.txt (checked by
// referenceNotes).
constexpr std::string_view FromReferenceFile = "<res/reference.txt>";

const forms::Form &formNamed(const QByteArray &name)
{
    if (name == "mainWindow")
        return forms::mainWindow;
    if (name == "aboutDialog")
        return forms::aboutDialog;
    if (name == "referenceDialog")
        return forms::referenceDialog;
    qFatal("no form %s", name.constData());
}

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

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
    return "?";
}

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

QString colourName(const std::optional<Colour> &colour)
{
    if (!colour)
        return QStringLiteral("none");
    return QStringLiteral("(%1, %2, %3)").arg(colour->red).arg(colour->green).arg(colour->blue);
}

QRect rect(const forms::Rect &r)
{
    return {r.x, r.y, r.width, r.height};
}

QStringList names(std::span<const std::string_view> list)
{
    QStringList found;
    for (const std::string_view name : list)
        found.append(text(name));
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Control)

class TestFormLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forms_data();
    void forms();
    void controls_data();
    void controls();
    void referenceNotes();
};

void TestFormLayout::forms_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry"); // the place on the screen, the client area's size
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::addColumn<QStringList>("actions"); // name, text, shortcut of each

    // The main window's caption is the program's title, not the form's.
    QTest::newRow("main window") << QByteArray("mainWindow") << "MainWindow"
                                 << "" << QRect(480, 280, 124, 241)
                                 << QStringList{"panel",          "capacityLabel", "currentLabel",  "chargeTimeLabel",
                                                "chargeTimeEdit", "aboutLink",     "referenceLink", "exitButton",
                                                "capacityEdit",   "currentEdit"}
                                 << QStringList{"exitButton", "chargeTimeEdit", "capacityEdit", "currentEdit"}
                                 << QStringList{"aboutAction",     "О программе...", "Shift+F1",
                                                "referenceAction", "Доп. инфо...",   "F1"};
    QTest::newRow("About dialog") << QByteArray("aboutDialog") << "AboutDialog"
                                  << "О программе..." << QRect(556, 417, 261, 157)
                                  << QStringList{"okButton", "iconImage", "aboutText", "addressLink"}
                                  << QStringList{"okButton", "aboutText"} << QStringList();
    QTest::newRow("reference dialog") << QByteArray("referenceDialog") << "ReferenceDialog"
                                      << "Дополнительная информация" << QRect(318, 241, 425, 332)
                                      << QStringList{"okButton", "referenceText"}
                                      << QStringList{"okButton", "referenceText"} << QStringList();
}

void TestFormLayout::forms()
{
    QFETCH(QByteArray, form);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, tabOrder);
    QFETCH(QStringList, actions);

    const forms::Form &f = formNamed(form);
    QCOMPARE(text(f.name), name);
    QCOMPARE(text(f.caption), caption);
    QCOMPARE(rect(f.geometry), geometry);
    // Every form in the font the forms were laid out in.
    QCOMPARE(text(f.fontFamily), QStringLiteral("FreeSans"));
    QCOMPARE(f.fontPoints, 8);
    QStringList controlNames;
    for (const forms::Control &c : f.controls)
        controlNames.append(text(c.name));
    QCOMPARE(controlNames, controls);
    QCOMPARE(names(f.tabOrder), tabOrder);
    QStringList actionTexts;
    for (const forms::Action &a : f.actions)
        actionTexts << text(a.name) << text(a.text) << text(a.shortcut);
    QCOMPARE(actionTexts, actions);
}

void TestFormLayout::controls_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<Control>("expected");

    // Blue underlined links with a pointing hand; fields with an I-beam;
    // buttons, fields and text views take the focus by Tab unless the form
    // says otherwise.
    constexpr Colour Blue{0, 0, 255};
    const QByteArray main("mainWindow");
    QTest::newRow("main window: panel") << main
                                        << Control{.name = "panel",
                                                   .kind = Kind::Panel,
                                                   .parent = "",
                                                   .geometry = {0, 0, 124, 241},
                                                   .cursor = Cursor::Arrow};
    QTest::newRow("main window: capacityLabel") << main
                                                << Control{.name = "capacityLabel",
                                                           .kind = Kind::Label,
                                                           .parent = "panel",
                                                           .geometry = {16, 16, 80, 13},
                                                           .text = "Ёмкость (mA*ч):",
                                                           .buddy = "capacityEdit",
                                                           .cursor = Cursor::Arrow};
    QTest::newRow("main window: currentLabel") << main
                                               << Control{.name = "currentLabel",
                                                          .kind = Kind::Label,
                                                          .parent = "panel",
                                                          .geometry = {16, 64, 85, 13},
                                                          .text = "Ток заряда (mA):",
                                                          .buddy = "currentEdit",
                                                          .cursor = Cursor::Arrow};
    QTest::newRow("main window: chargeTimeLabel") << main
                                                  << Control{.name = "chargeTimeLabel",
                                                             .kind = Kind::Label,
                                                             .parent = "panel",
                                                             .geometry = {16, 112, 89, 13},
                                                             .text = "Время заряда (ч):",
                                                             .buddy = "chargeTimeEdit",
                                                             .cursor = Cursor::Arrow};
    // The result field: read-only, focused by a click or an arrow key, not by Tab.
    QTest::newRow("main window: chargeTimeEdit") << main
                                                 << Control{.name = "chargeTimeEdit",
                                                            .kind = Kind::Field,
                                                            .parent = "panel",
                                                            .geometry = {17, 128, 90, 21},
                                                            .text = "16",
                                                            .cursor = Cursor::IBeam,
                                                            .readOnly = true,
                                                            .takesFocus = true,
                                                            .tabStop = false};
    QTest::newRow("main window: aboutLink") << main
                                            << Control{.name = "aboutLink",
                                                       .kind = Kind::Link,
                                                       .parent = "panel",
                                                       .geometry = {25, 160, 77, 13},
                                                       .text = "О программе...",
                                                       .accessibleDescription = "Клавиши Shift+F1",
                                                       .cursor = Cursor::PointingHand,
                                                       .colour = Blue,
                                                       .underlined = true};
    QTest::newRow("main window: referenceLink") << main
                                                << Control{.name = "referenceLink",
                                                           .kind = Kind::Link,
                                                           .parent = "panel",
                                                           .geometry = {32, 176, 62, 13},
                                                           .text = "Доп. инфо...",
                                                           .accessibleDescription = "Клавиша F1",
                                                           .cursor = Cursor::PointingHand,
                                                           .colour = Blue,
                                                           .underlined = true};
    QTest::newRow("main window: exitButton") << main
                                             << Control{.name = "exitButton",
                                                        .kind = Kind::Button,
                                                        .parent = "panel",
                                                        .geometry = {24, 200, 75, 25},
                                                        .text = "Выход",
                                                        .cursor = Cursor::Arrow,
                                                        .takesFocus = true,
                                                        .tabStop = true};
    // The input fields lie on the form, above the panel.
    QTest::newRow("main window: capacityEdit")
        << main
        << Control{.name = "capacityEdit",
                   .kind = Kind::Field,
                   .parent = "",
                   .geometry = {17, 32, 90, 21},
                   .text = "1000",
                   .hint = "Ёмкость батареи в mA*ч (например 170, 1000, 2300...)",
                   .cursor = Cursor::IBeam,
                   .selectAllOnClick = true,
                   .takesFocus = true,
                   .tabStop = true};
    QTest::newRow("main window: currentEdit") << main
                                              << Control{.name = "currentEdit",
                                                         .kind = Kind::Field,
                                                         .parent = "",
                                                         .geometry = {17, 80, 90, 21},
                                                         .text = "100",
                                                         .hint = "Ток заряда в mA (например 100, 250...)",
                                                         .cursor = Cursor::IBeam,
                                                         .selectAllOnClick = true,
                                                         .takesFocus = true,
                                                         .tabStop = true};

    const QByteArray about("aboutDialog");
    QTest::newRow("About: okButton") << about
                                     << Control{.name = "okButton",
                                                .kind = Kind::Button,
                                                .parent = "",
                                                .geometry = {184, 128, 75, 25},
                                                .text = "OK",
                                                .cursor = Cursor::Arrow,
                                                .takesFocus = true,
                                                .tabStop = true};
    // A label without a text: the program's icon.
    QTest::newRow("About: iconImage") << about
                                      << Control{.name = "iconImage",
                                                 .kind = Kind::Image,
                                                 .parent = "",
                                                 .geometry = {16, 16, 32, 32},
                                                 .cursor = Cursor::Arrow};
    // Its lines' trailing blanks kept.
    QTest::newRow("About: aboutText") << about
                                      << Control{.name = "aboutText",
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
                                                 .tabStop = true};
    QTest::newRow("About: addressLink") << about
                                        << Control{.name = "addressLink",
                                                   .kind = Kind::Link,
                                                   .parent = "",
                                                   .geometry = {72, 104, 176, 13},
                                                   .text = "http://tolvik.example.org/doc/tolvik/",
                                                   .cursor = Cursor::PointingHand,
                                                   .colour = Blue,
                                                   .underlined = true};

    const QByteArray reference("referenceDialog");
    QTest::newRow("reference: okButton") << reference
                                         << Control{.name = "okButton",
                                                    .kind = Kind::Button,
                                                    .parent = "",
                                                    .geometry = {176, 296, 75, 25},
                                                    .text = "OK",
                                                    .cursor = Cursor::Arrow,
                                                    .takesFocus = true,
                                                    .tabStop = true};
    QTest::newRow("reference: referenceText") << reference
                                              << Control{.name = "referenceText",
                                                         .kind = Kind::Notes,
                                                         .parent = "",
                                                         .geometry = {0, 0, 425, 281},
                                                         .text = FromReferenceFile,
                                                         .accessibleName = "Справка о заряде аккумуляторов",
                                                         .cursor = Cursor::Arrow,
                                                         .readOnly = true,
                                                         .takesFocus = true,
                                                         .tabStop = true};
}

void TestFormLayout::controls()
{
    QFETCH(QByteArray, form);
    QFETCH(Control, expected);

    const forms::Control &c = formNamed(form).control(expected.name);
    QCOMPARE(kindName(c.kind), kindName(expected.kind));
    QCOMPARE(text(c.parent), text(expected.parent));
    QCOMPARE(rect(c.geometry), rect(expected.geometry));
    if (expected.text != FromReferenceFile)
        QCOMPARE(text(c.text), text(expected.text));
    QCOMPARE(text(c.hint), text(expected.hint));
    QCOMPARE(text(c.accessibleName), text(expected.accessibleName));
    QCOMPARE(text(c.accessibleDescription), text(expected.accessibleDescription));
    QCOMPARE(text(c.buddy), text(expected.buddy));
    QCOMPARE(cursorName(c.cursor), cursorName(expected.cursor));
    QCOMPARE(colourName(c.colour), colourName(expected.colour));
    QCOMPARE(c.underlined, expected.underlined);
    QCOMPARE(c.readOnly, expected.readOnly);
    QCOMPARE(c.selectAllOnClick, expected.selectAllOnClick);
    QCOMPARE(c.takesFocus, expected.takesFocus);
    QCOMPARE(c.tabStop, expected.tabStop);
}

// The reference notes: res/reference.txt whole, without its final line
// break; each paragraph indented by eight blanks.
void TestFormLayout::referenceNotes()
{
    const QString notes = text(forms::referenceDialog.control("referenceText").text);
    QVERIFY2(notes.startsWith(QStringLiteral("        Зарядные устройства для никель-кадмиевых (NiCd)")),
             qPrintable(notes.left(60)));
    QVERIFY2(notes.endsWith(QStringLiteral("\nобщее время заряда должно быть не меньше расчётного.")),
             qPrintable(notes.right(60)));
    const QStringList lines = notes.split(u'\n');
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines[9].left(20), QStringLiteral("        Время заряда"));
}

QTEST_GUILESS_MAIN(TestFormLayout)
#include "tst_form_layout.moc"
