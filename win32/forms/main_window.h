// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: a keystroke in the capacity or the current runs
// recalculate -> the shared core's recalculation (forms::recalculate) -> the
// result into chargeTimeEdit, told to a screen reader once the typing pauses
// (a live region's change), or a fault's text into the failure box. The two
// links (and F1, Shift+F1) show the dialogs; "Выход" closes the window,
// which ends the program.

#include "core/forms/layouts.h"
#include "win32/forms/form_window.h"

#include <string>

namespace win32 {

class DialogWindow;

class MainWindow : public FormWindow
{
public:
    MainWindow(HINSTANCE instance, DialogWindow &about, DialogWindow &reference);
    ~MainWindow() override;

    // Makes the window, hidden: false where it cannot be made.
    bool create();

protected:
    void commanded(std::size_t control, WORD notification) override;
    void actionTriggered(std::string_view action) override;
    void closing() override;
    void destroyed() override;
    void rescaled() override;
    LRESULT unhandled(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void recalculate();
    void announceResult();
    std::string textOf(forms::MainWindowControl name) const;

    HINSTANCE m_instance;
    DialogWindow &m_about;
    DialogWindow &m_reference;
    HICON m_icons[2] = {nullptr, nullptr};
    bool m_closedByItsOwner = false;
};

} // namespace win32
