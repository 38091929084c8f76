// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A top-level window that renders a form of the shared core (forms::Form)
// with Windows' own controls: each control at its place, in its text, font,
// colour and cursor, with its hint, in the form's tab order, scaled to the
// monitor's DPI and scaled again when that changes; the keys a classic form
// has; the activation and the focus kept as a dialog keeps them.

#include "core/forms/form.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace win32 {

class FormWindow
{
public:
    FormWindow(HINSTANCE instance, const forms::Form &form);
    virtual ~FormWindow();

    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;

    // The window; null before it is made.
    HWND handle() const { return m_window; }
    // The control at `place` in the form's controls, or so named by the
    // form's enumeration (forms::MainWindowControl, ...); null for a panel,
    // or before the window is made.
    HWND control(std::size_t place) const;
    template <typename Name>
    requires std::is_enum_v<Name> HWND control(Name name)
    const { return control(static_cast<std::size_t>(name)); }
    // The form window whose window is `window`, or null.
    static FormWindow *from(HWND window);

    // The keys of the form's own (its actions' shortcuts), and the arrow keys
    // on a button (forms::arrowKeyFocus): whether `message` was one, handled.
    bool handleKey(const MSG &message);

    // The DPI the window is drawn at.
    UINT dpi() const { return m_dpi; }

protected:
    // Makes the window, hidden, with its controls: at the form's place, or
    // the nearest where it fits the monitor's work area. `caption` is the
    // form's own where empty.
    void create(HWND owner, DWORD style, DWORD extendedStyle, std::wstring_view caption = {});

    // Moves the window the least distance that makes it fit its monitor's
    // work area, where it does not.
    void keepOnScreen();

    // What the form does, each called from its window procedure.
    // `control`: a control's place in the form's controls.
    virtual void commanded(std::size_t control, WORD notification);
    virtual void actionTriggered(std::string_view action);
    virtual void closing() = 0;
    virtual void destroyed();
    // After the window has been drawn at a new DPI (and once it is made).
    virtual void rescaled();
    // Any message the form window does not handle itself.
    virtual LRESULT unhandled(UINT message, WPARAM wParam, LPARAM lParam);

    const forms::Form &form() const { return m_form; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's size, frame included, around the form's client area at `dpi`.
    SIZE frameSize(UINT dpi) const;
    void fitClientArea();
    void createControls();
    HWND createControl(const forms::Control &control, std::size_t index);
    // Fonts, places and sizes at the window's DPI.
    void layOut();
    void makeFonts();
    void updateColours();
    void paintPanels(HDC dc) const;
    // The place in the form's controls of the control `window`; none for another window.
    std::optional<std::size_t> placeOf(HWND window) const;
    const forms::Control *controlOf(HWND window) const;

    HINSTANCE m_instance;
    const forms::Form &m_form;
    HWND m_window = nullptr;
    // A control's window by its place in the form's controls; null for a panel.
    std::vector<HWND> m_controls;
    HWND m_hints = nullptr;
    std::vector<std::wstring> m_hintTexts;
    UINT m_dpi = 96;
    HFONT m_font = nullptr;
    HFONT m_linkFont = nullptr;
    std::array<HFONT, 2> m_oldFonts{};
    HICON m_image = nullptr;
    COLORREF m_linkColour = RGB(0, 0, 255);
    // Where the focus was when the window was last made inactive.
    HWND m_lastFocus = nullptr;
};

} // namespace win32
