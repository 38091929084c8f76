// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/interface_setup.h"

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
    // FreeSans has Cyrillic and nearly the advance widths of "MS Sans Serif";
    // the usual fallbacks (DejaVu Sans, Liberation Sans) are wider and would
    // clip labels. Qt takes an installed family before its substitute.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/FreeSans.ttf"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"));
    // One family for everything, menus and message boxes too: a second would
    // cost the start-up a fontconfig fallback search.
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    // Full hinting (Windows' GDI) rounds every advance up and makes three
    // labels a pixel wider than their boxes; fontconfig's default is this.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}
