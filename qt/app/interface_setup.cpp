// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/app/interface_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

bool loadRussianQtTexts(QTranslator &texts)
{
    return texts.load(QStringLiteral("qtbase_ru"), QStringLiteral(":/i18n")) ||
           texts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void useFormsFont()
{
    // FreeSans, which the program carries: scalable, with Cyrillic, and
    // nearly the advance widths of the "MS Sans Serif" the forms were laid out
    // for. Not that family itself where a system has one: Windows' is a
    // bitmap font, blocky at high DPI and without Cyrillic under most code
    // pages, and its widths clip labels.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/FreeSans.ttf"));
    // One family for everything, menus and message boxes too: a second would
    // cost the start-up a fontconfig fallback search.
    QFont font(QStringLiteral("FreeSans"), 8);
    // Full hinting (Windows' GDI) rounds every advance up and makes three
    // labels a pixel wider than their boxes; fontconfig's default is this.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}
