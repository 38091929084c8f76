// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows program's entry point: the command line, then start-up in a
// fixed order (the forms' font, the windows, the main one shown as the
// shortcut that started the program asks) and the event loop until the main
// window closes.

#include "core/forms/layouts.h"
#include "core/program/command_line.h"
#include "core/program/program.h"
#include "win32/app/console.h"
#include "win32/app/forms_font.h"
#include "win32/app/text.h"
#include "win32/forms/dialog_window.h"
#include "win32/forms/event_loop.h"
#include "win32/forms/main_window.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The arguments after the program's name, in UTF-8, as the C runtime split
// them (shell32's splitter would cost its loading at every start).
std::vector<std::string> arguments()
{
    std::vector<std::string> converted;
    for (int i = 1; i < __argc; ++i)
        converted.push_back(win32::utf8(__wargv[i]));
    return converted;
}

} // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, PWSTR /*lpCmdLine*/, int nShowCmd)
{
    if (const auto outcome = program::readCommandLine(arguments())) {
        win32::writeOut(outcome->out);
        win32::writeError(outcome->error);
        return outcome->exitCode;
    }

    // COM, for what screen readers ask of the controls.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const win32::FormsFont font(hInstance);

    // The windows, owned here for the whole run and destroyed in the reverse
    // order; the dialogs' windows are made at their first showing.
    win32::EventLoop loop;
    win32::DialogWindow about(hInstance, loop, forms::aboutDialog, std::size_t(forms::AboutDialogControl::okButton));
    win32::DialogWindow reference(hInstance, loop, forms::referenceDialog,
                                  std::size_t(forms::ReferenceDialogControl::okButton));
    win32::MainWindow mainWindow(hInstance, about, reference);
    if (!mainWindow.create()) {
        win32::writeError(std::string(program::name) + ": окно программы не открывается\n");
        return program::exitNoWindow;
    }
    ShowWindow(mainWindow.handle(), nShowCmd);
    const int exitCode = loop.run();
    CoUninitialize();
    return exitCode;
}
