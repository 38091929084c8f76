// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/forms/form_window.h"

#include "core/forms/colour_contrast.h"
#include "core/forms/focus.h"
#include "core/forms/screen_fit.h"
#include "win32/accessibility/accessible_control.h"
#include "win32/app/failure_box.h"
#include "win32/app/keyboard.h"
#include "win32/app/newer_windows.h"
#include "win32/app/text.h"
#include "win32/controls/edit_keys.h"

#include <commctrl.h>
#include <oleacc.h>
#include <richedit.h>

#include <algorithm>

namespace win32 {

namespace {

constexpr wchar_t WindowClass[] = L"TolvikForm";
// The first control's id; each control after it in the form's order has the
// next one.
constexpr int FirstControlId = 100;

bool isTextLike(forms::Kind kind)
{
    return kind == forms::Kind::Label || kind == forms::Kind::Link;
}

// The virtual key of a form's key.
UINT virtualKey(const forms::Keys &keys)
{
    return keys.functionKey > 0 ? UINT(VK_F1 + keys.functionKey - 1) : UINT(static_cast<unsigned char>(keys.character));
}

COLORREF colourRef(forms::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

forms::Colour sharedColour(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The shortcut of the action the link does, written as Windows writes a key
// ("Shift+F1"); empty where it does none.
std::wstring linkShortcut(const forms::Form &form, const forms::Control &link)
{
    return link.action ? wide(form.actions[*link.action].shortcut) : std::wstring();
}

// A rich-edit control's text `pixels` high. The control keeps a text's
// height in twips and draws it at its own device's DPI (the system's,
// whatever the window's), rounding down: the twips that give `pixels`
// there, rounded up.
void setRichTextHeight(HWND richEdit, int pixels)
{
    const HDC dc = GetDC(richEdit);
    int deviceDpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
    if (dc != nullptr)
        ReleaseDC(richEdit, dc);
    // Without its device's, the system's DPI, which the control draws at.
    if (deviceDpi <= 0)
        deviceDpi = int(systemDpi());
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_SIZE;
    format.yHeight = LONG((pixels * 1440 + deviceDpi - 1) / deviceDpi);
    SendMessageW(richEdit, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    SendMessageW(richEdit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

RECT scaledRect(const forms::Rect &rect, UINT dpi)
{
    const int left = MulDiv(rect.x, int(dpi), 96);
    const int top = MulDiv(rect.y, int(dpi), 96);
    return {left, top, left + MulDiv(rect.width, int(dpi), 96), top + MulDiv(rect.height, int(dpi), 96)};
}

void registerClass(HINSTANCE instance, WNDPROC procedure)
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);
    registered = true;
}

} // namespace

FormWindow::FormWindow(HINSTANCE instance, const forms::Form &form) : m_instance(instance), m_form(form) {}

FormWindow::~FormWindow()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(m_font), static_cast<HGDIOBJ>(m_linkFont),
                           static_cast<HGDIOBJ>(m_oldFonts[0]), static_cast<HGDIOBJ>(m_oldFonts[1])}) {
        if (object != nullptr)
            DeleteObject(object);
    }
    if (m_image != nullptr)
        DestroyIcon(m_image);
}

HWND FormWindow::control(std::size_t place) const
{
    return place < m_controls.size() ? m_controls[place] : nullptr;
}

FormWindow *FormWindow::from(HWND window)
{
    wchar_t className[32] = L"";
    if (window == nullptr || GetClassNameW(window, className, 32) == 0 || std::wstring_view(className) != WindowClass)
        return nullptr;
    return reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::optional<std::size_t> FormWindow::placeOf(HWND window) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i] == window && window != nullptr)
            return i;
    }
    return std::nullopt;
}

const forms::Control *FormWindow::controlOf(HWND window) const
{
    const auto place = placeOf(window);
    return place ? &m_form.controls[*place] : nullptr;
}

void FormWindow::create(HWND owner, DWORD style, DWORD extendedStyle, std::wstring_view caption)
{
    registerClass(m_instance, procedure);
    m_dpi = systemDpi();
    // The designed place and size, at the system's DPI, fitted to the
    // monitor; the window's own DPI follows once it exists.
    RECT frame = scaledRect(m_form.geometry, m_dpi);
    const RECT client{0, 0, frame.right - frame.left, frame.bottom - frame.top};
    RECT outer = client;
    adjustWindowRectForDpi(outer, style, extendedStyle, m_dpi);
    frame.right = frame.left + (outer.right - outer.left);
    frame.bottom = frame.top + (outer.bottom - outer.top);
    const std::wstring title = caption.empty() ? wide(m_form.caption) : std::wstring(caption);
    m_window = CreateWindowExW(extendedStyle, WindowClass, title.c_str(), style, frame.left, frame.top,
                               frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, m_instance, this);
    if (m_window == nullptr)
        return;
    m_dpi = windowDpi(m_window);
    makeFonts();
    updateColours();
    createControls();
    layOut();
    fitClientArea();
    keepOnScreen();
    if (const auto first = forms::initialFocus(m_form))
        m_lastFocus = control(*first);
    rescaled();
}

SIZE FormWindow::frameSize(UINT dpi) const
{
    RECT frame{0, 0, MulDiv(m_form.geometry.width, int(dpi), 96), MulDiv(m_form.geometry.height, int(dpi), 96)};
    adjustWindowRectForDpi(frame, DWORD(GetWindowLongW(m_window, GWL_STYLE)),
                           DWORD(GetWindowLongW(m_window, GWL_EXSTYLE)), dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void FormWindow::fitClientArea()
{
    // The window's frame as Windows draws it, whatever it was computed for:
    // the client area is the form's at the window's DPI.
    RECT client{};
    GetClientRect(m_window, &client);
    const int wider = MulDiv(m_form.geometry.width, int(m_dpi), 96) - client.right;
    const int taller = MulDiv(m_form.geometry.height, int(m_dpi), 96) - client.bottom;
    if (wider == 0 && taller == 0)
        return;
    RECT frame{};
    GetWindowRect(m_window, &frame);
    SetWindowPos(m_window, nullptr, 0, 0, frame.right - frame.left + wider, frame.bottom - frame.top + taller,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::keepOnScreen()
{
    RECT frame{};
    GetWindowRect(m_window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor) == FALSE)
        return;
    const RECT &work = monitor.rcWork;
    const forms::Point fitted =
        forms::fitInside({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                         {work.left, work.top, work.right - work.left, work.bottom - work.top});
    if (fitted.x != frame.left || fitted.y != frame.top)
        SetWindowPos(m_window, nullptr, fitted.x, fitted.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::createControls()
{
    m_controls.assign(m_form.controls.size(), nullptr);
    // Windows' order of the controls is their tab order, and a screen reader
    // names a field by the label just before it: each control of the tab
    // order after the labels that name it, then the rest in the form's order.
    for (const std::size_t place : m_form.tabOrder) {
        for (std::size_t i = 0; i < m_form.controls.size(); ++i) {
            if (m_form.controls[i].buddy == place && m_controls[i] == nullptr)
                m_controls[i] = createControl(m_form.controls[i], i);
        }
        if (m_controls[place] == nullptr)
            m_controls[place] = createControl(m_form.controls[place], place);
    }
    for (std::size_t i = 0; i < m_form.controls.size(); ++i) {
        if (m_controls[i] == nullptr && m_form.controls[i].kind != forms::Kind::Panel)
            m_controls[i] = createControl(m_form.controls[i], i);
    }

    // The hints, shown on hovering their controls.
    for (std::size_t i = 0; i < m_form.controls.size(); ++i) {
        if (m_form.controls[i].hint.empty() || m_controls[i] == nullptr)
            continue;
        if (m_hints == nullptr) {
            m_hints = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_window, nullptr,
                                      m_instance, nullptr);
            m_hintTexts.reserve(m_form.controls.size());
        }
        m_hintTexts.push_back(wide(m_form.controls[i].hint));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_window;
        tool.uId = reinterpret_cast<UINT_PTR>(m_controls[i]);
        tool.lpszText = m_hintTexts.back().data();
        SendMessageW(m_hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

HWND FormWindow::createControl(const forms::Control &control, std::size_t index)
{
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extendedStyle = 0;
    const wchar_t *windowClass = WC_STATICW;
    std::wstring text = wide(control.text);
    switch (control.kind) {
    case forms::Kind::Panel:
        return nullptr; // drawn by the form: a bevel, not a window
    case forms::Kind::Label:
        style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        break;
    case forms::Kind::Link:
        style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY;
        break;
    case forms::Kind::Image:
        style |= SS_ICON | SS_REALSIZECONTROL;
        break;
    case forms::Kind::Field:
        windowClass = WC_EDITW;
        style |= ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0);
        extendedStyle = WS_EX_CLIENTEDGE;
        break;
    case forms::Kind::Button:
        windowClass = WC_BUTTONW;
        style |= BS_PUSHBUTTON;
        break;
    case forms::Kind::PlainText:
        windowClass = WC_EDITW;
        style |= ES_MULTILINE | ES_READONLY;
        text = windowsLines(text);
        break;
    case forms::Kind::Notes:
        // The rich-edit control, loaded with the first form that has one,
        // from Windows' own folder alone.
        loadSystemLibrary(L"msftedit.dll");
        windowClass = MSFTEDIT_CLASS;
        style |= ES_MULTILINE | ES_READONLY;
        extendedStyle = WS_EX_CLIENTEDGE;
        text = windowsLines(text);
        break;
    }
    if (control.tabStop)
        style |= WS_TABSTOP;
    HWND window = CreateWindowExW(extendedStyle, windowClass, text.c_str(), style, 0, 0, 0, 0, m_window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + int(index))),
                                  m_instance, nullptr);
    if (window == nullptr)
        return nullptr;
    switch (control.kind) {
    case forms::Kind::Field:
        makeNumberField(window, control.selectAllOnClick);
        break;
    case forms::Kind::Link: {
        AccessibleTraits link;
        link.role = ROLE_SYSTEM_LINK;
        link.name = text;
        link.description = wide(control.accessibleDescription);
        link.states = STATE_SYSTEM_LINKED;
        link.defaultAction = L"Перейти";
        link.keyboardShortcut = linkShortcut(m_form, control);
        makeAccessible(window, std::move(link));
        break;
    }
    case forms::Kind::PlainText: {
        makeReadOnlyText(window);
        // A text no label names: by its own accessible name, else by its
        // form's caption.
        AccessibleTraits plain;
        plain.name = wide(control.accessibleName.empty() ? m_form.caption : control.accessibleName);
        makeAccessible(window, std::move(plain));
        break;
    }
    case forms::Kind::Notes: {
        makeReadOnlyText(window);
        // The notes are read as a text of that name, whatever Windows' proxy
        // makes of a rich-edit control.
        AccessibleTraits notes;
        notes.role = ROLE_SYSTEM_TEXT;
        notes.name = wide(control.accessibleName);
        notes.valueIsText = true;
        notes.states = STATE_SYSTEM_READONLY;
        makeAccessible(window, std::move(notes));
        break;
    }
    default:
        break;
    }
    return window;
}

void FormWindow::makeFonts()
{
    // The controls keep using the previous fonts until layOut gives them the
    // new ones; layOut deletes the previous fonts after that.
    m_oldFonts = {m_font, m_linkFont};
    // The form's font (FreeSans, from the program's resources) at its size
    // in points, at the window's DPI.
    LOGFONTW font{};
    font.lfHeight = -MulDiv(m_form.fontPoints, int(m_dpi), 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring family = wide(m_form.fontFamily);
    lstrcpynW(font.lfFaceName, family.c_str(), LF_FACESIZE);
    m_font = CreateFontIndirectW(&font);
    font.lfUnderline = TRUE;
    m_linkFont = CreateFontIndirectW(&font);
}

void FormWindow::updateColours()
{
    // The form's link colour where it reads on the system's background, else
    // the system's own link colour, else a shade that reads: light, dark and
    // high-contrast themes alike.
    const forms::Colour background = sharedColour(GetSysColor(COLOR_BTNFACE));
    const forms::Colour systemLink = sharedColour(GetSysColor(COLOR_HOTLIGHT));
    forms::Colour formLink{0, 0, 255};
    for (const forms::Control &control : m_form.controls) {
        if (control.kind == forms::Kind::Link && control.colour)
            formLink = *control.colour;
    }
    m_linkColour = colourRef(forms::readableColour(formLink, systemLink, background));
}

void FormWindow::layOut()
{
    const HDC dc = GetDC(m_window);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        HWND window = m_controls[i];
        if (window == nullptr)
            continue;
        const forms::Control &control = m_form.controls[i];
        const HFONT font = control.underlined ? m_linkFont : m_font;
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        RECT rect = scaledRect(control.geometry, m_dpi);
        if (isTextLike(control.kind)) {
            // A label is as wide as its text where that is wider than its
            // place: it is never clipped.
            const std::wstring text = wide(control.text);
            const HGDIOBJ previous = SelectObject(dc, font);
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
            SelectObject(dc, previous);
            rect.right = std::max(rect.right, rect.left + extent.cx);
        }
        if (control.kind == forms::Kind::Image) {
            // The program's icon drawn for its size at this DPI (the icon has
            // a drawing for the sizes of 96, 120, 144 and 192 dpi).
            if (m_image != nullptr)
                DestroyIcon(m_image);
            m_image = static_cast<HICON>(LoadImageW(m_instance, L"PROGRAM", IMAGE_ICON, rect.right - rect.left,
                                                    rect.bottom - rect.top, LR_DEFAULTCOLOR));
            SendMessageW(window, STM_SETICON, reinterpret_cast<WPARAM>(m_image), 0);
        }
        if (control.kind == forms::Kind::Notes)
            setRichTextHeight(window, MulDiv(m_form.fontPoints, int(m_dpi), 72));
        if (control.kind == forms::Kind::PlainText || control.kind == forms::Kind::Notes) {
            // Set after the font: setting a font resets the margins to the
            // font's own.
            const int margin = MulDiv(forms::TextMargin, int(m_dpi), 96);
            SendMessageW(window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
        }
        SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ReleaseDC(m_window, dc);
    for (HFONT &font : m_oldFonts) {
        if (font != nullptr)
            DeleteObject(font);
        font = nullptr;
    }
    InvalidateRect(m_window, nullptr, TRUE);
}

void FormWindow::paintPanels(HDC dc) const
{
    for (const forms::Control &control : m_form.controls) {
        if (control.kind != forms::Kind::Panel)
            continue;
        // A raised inner and a lowered outer bevel.
        RECT rect = scaledRect(control.geometry, m_dpi);
        DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
    }
}

bool FormWindow::handleKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    for (const forms::Action &action : m_form.actions) {
        const forms::Keys &keys = action.keys;
        if (virtualKey(keys) == message.wParam && keys.shift == shift && keys.control == ctrl && keys.alt == alt) {
            actionTriggered(action.name);
            return true;
        }
    }
    const WPARAM key = message.wParam;
    if ((key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT) && !shift && !ctrl && !alt) {
        HWND focus = GetFocus();
        const auto from = placeOf(focus);
        if (!from || !isPushButton(focus))
            return false;
        const auto target = forms::arrowKeyFocus(m_form, *from, key == VK_DOWN || key == VK_RIGHT);
        if (HWND next = target ? control(*target) : nullptr; next != nullptr) {
            SetFocus(next);
            // The focus shown, as a keyboard's move shows it.
            SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
                SendMessageW(next, EM_SETSEL, 0, -1);
        }
        return true;
    }
    return false;
}

void FormWindow::commanded(std::size_t /*control*/, WORD /*notification*/) {}

void FormWindow::actionTriggered(std::string_view /*action*/) {}

void FormWindow::destroyed() {}

void FormWindow::rescaled() {}

LRESULT FormWindow::unhandled(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *created = static_cast<FormWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        created->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    FormWindow *form = from(window);
    if (form == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    // Nothing escapes a handler into Windows' code: it is reported in the
    // failure box, and the dispatch returns as handled.
    try {
        return form->handleMessage(message, wParam, lParam);
    } catch (...) {
        reportCurrentException();
        return 0;
    }
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // IDOK and IDCANCEL, the dialog manager's Enter and Escape, come
        // with no control: a form has no default or cancel button.
        if (lParam != 0) {
            if (const auto place = placeOf(reinterpret_cast<HWND>(lParam))) {
                // A link's click does the form's action the link names, as its key does.
                const auto &action = m_form.controls[*place].action;
                if (HIWORD(wParam) == STN_CLICKED && action)
                    actionTriggered(m_form.actions[*action].name);
                else
                    commanded(*place, HIWORD(wParam));
            }
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        if (const forms::Control *control = controlOf(reinterpret_cast<HWND>(lParam))) {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            if (control->kind == forms::Kind::Link) {
                SetTextColor(dc, m_linkColour);
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            }
            if (control->kind == forms::Kind::Field) {
                // The result field, read-only but not disabled: a field's colours.
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
        }
        break;
    case WM_SETCURSOR:
        if (const forms::Control *control = controlOf(reinterpret_cast<HWND>(wParam));
            control != nullptr && control->cursor == forms::Cursor::PointingHand && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        // As a dialog does: the focus is kept while another window is
        // active, and given back when this one is again.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(m_window, focus) != FALSE)
                m_lastFocus = focus;
        } else if (m_lastFocus != nullptr && IsWindow(m_lastFocus) != FALSE) {
            // Where no window has the focus, the form's window takes it
            // first, as Windows' own activation gives it: Wine tells screen
            // readers of no focus change that starts from no focus.
            if (GetFocus() == nullptr)
                SetFocus(m_window);
            SetFocus(m_lastFocus);
        }
        return 0;
    case WmGetDpiScaledSize: {
        // The frame around the form's client area at the new DPI, so that the
        // rectangle Windows suggests is the one the window takes.
        *reinterpret_cast<SIZE *>(lParam) = frameSize(UINT(wParam));
        return TRUE;
    }
    case WM_GETMINMAXINFO: {
        // Before Windows 10, the least size Windows gives a window with a
        // caption is the one for the system's DPI, which at a lower DPI is
        // more than the form's: the least size is kept within the form's
        // frame at the window's DPI.
        const SIZE frame = frameSize(m_dpi);
        POINT &least = reinterpret_cast<MINMAXINFO *>(lParam)->ptMinTrackSize;
        least = {std::min(least.x, frame.cx), std::min(least.y, frame.cy)};
        return 0;
    }
    case WM_DPICHANGED: {
        m_dpi = HIWORD(wParam);
        makeFonts();
        layOut();
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(m_window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        fitClientArea();
        rescaled();
        return 0;
    }
    case WM_SYSCOLORCHANGE:
        updateColours();
        if (m_hints != nullptr)
            SendMessageW(m_hints, WM_SYSCOLORCHANGE, wParam, lParam);
        InvalidateRect(m_window, nullptr, TRUE);
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(m_window, &paint);
        paintPanels(dc);
        EndPaint(m_window, &paint);
        return 0;
    }
    case WM_CLOSE:
        closing();
        return 0;
    case WM_DESTROY:
        destroyed();
        break;
    case WM_NCDESTROY: {
        HWND window = m_window;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // The controls and hints go with the window; they are made anew
        // with the next one.
        m_window = nullptr;
        m_hints = nullptr;
        m_controls.clear();
        m_hintTexts.clear();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return unhandled(message, wParam, lParam);
}

} // namespace win32
