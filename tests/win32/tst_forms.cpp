// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows front end's forms in process, on Windows' API (under Wine):
// each control where its form puts it and in the forms' font at every DPI,
// also after the DPI changes while the window is open, and so on each
// Windows' way to the DPI (Windows 10's, 8.1's, 7's: the newer functions
// refused); no label clipped and no line of a text wrapped; the notes' lines
// spaced as the DPI scales them; the DLLs of Windows loaded from its folder
// where the loader refuses the flag for it;
// the hints of the two input fields alone; the hand over the links; an input
// field at its bound; the failure box a zero current brings up, and the
// main window as it was once it is closed; one box for one undo.

#include "core/forms/layouts.h"
#include "win32/app/forms_font.h"
#include "win32/app/newer_windows.h"
#include "win32/forms/dialog_window.h"
#include "win32/forms/event_loop.h"
#include "win32/forms/main_window.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

HINSTANCE instance()
{
    return GetModuleHandleW(nullptr);
}

// A control's place in its window's client area.
RECT placeOf(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

std::wstring textOf(HWND window)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

// Types `character` into `field` as a user types over its text: all of it
// selected, then the character.
void typeOver(HWND field, wchar_t character)
{
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, WM_CHAR, character, 1);
}

// The width `control`'s text takes in its font.
int textWidth(HWND control)
{
    const std::wstring text = textOf(control);
    HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return extent.cx;
}

// Moves `window` to `dpi` as Windows does when it goes to a monitor of that
// DPI: WM_DPICHANGED, with the rectangle Windows suggests for it (for the
// frame Windows 10 draws at that DPI: Wine's AdjustWindowRectExForDpi).
void changeDpi(HWND window, UINT dpi, const forms::Form &form)
{
    using AdjustForDpi = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    ASSERT_NE(adjust, nullptr);
    RECT suggested{0, 0, MulDiv(form.geometry.width, int(dpi), 96), MulDiv(form.geometry.height, int(dpi), 96)};
    adjust(&suggested, DWORD(GetWindowLongW(window, GWL_STYLE)), FALSE, DWORD(GetWindowLongW(window, GWL_EXSTYLE)),
           dpi);
    OffsetRect(&suggested, 100 - suggested.left, 100 - suggested.top);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// Runs `check` on the dialog while it is shown modally over `owner`, then
// closes it. The timer that does so ends with the dialog.
void whileShown(win32::DialogWindow &dialog, HWND owner, std::function<void(HWND)> check)
{
    static std::function<void()> pending;
    pending = [&dialog, check] {
        check(dialog.handle());
        PostMessageW(dialog.handle(), WM_CLOSE, 0, 0);
    };
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) CALLBACK {
        KillTimer(nullptr, id);
        if (pending)
            std::exchange(pending, nullptr)();
    });
    ASSERT_NE(timer, 0u);
    dialog.showModal(owner);
    EXPECT_FALSE(pending) << "the dialog closed before it was checked";
    pending = nullptr;
}

// How long a wait may take: generous, for a busy machine (the tests'
// TOLVIK_WAIT_SECONDS, 60 by default).
const std::chrono::seconds Deadline{[] {
    const char *set = std::getenv("TOLVIK_WAIT_SECONDS");
    const int seconds = set != nullptr ? std::atoi(set) : 0;
    return seconds > 0 ? seconds : 60;
}()};

// Handles this thread's messages until `condition` holds, or the deadline
// has passed: whether it held.
bool waitFor(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + Deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
    return true;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// This thread's shown top-level windows but `except`.
std::vector<HWND> shownWindows(HWND except)
{
    struct Search
    {
        HWND except;
        std::vector<HWND> found;
    } search{except, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) CALLBACK -> BOOL {
            auto &in = *reinterpret_cast<Search *>(parameter);
            if (window != in.except && IsWindowVisible(window) != FALSE)
                in.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The shown child windows of `window`.
std::vector<HWND> shownChildren(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) != FALSE)
            children.push_back(child);
    }
    return children;
}

// Does `act`, and runs `check` on the message box ("#32770") it brings up
// over `owner`, inside the box's own modal loop, then ends the box as its OK
// does. A thread timer looks for the box; past the deadline it gives up and
// closes whatever window of this thread is up over `owner`. Whether a box
// came up and was checked. `act` returns at once where none comes.
bool whileBoxShown(HWND owner, const std::function<void()> &act, std::function<void(HWND)> check)
{
    struct Watch
    {
        HWND owner;
        std::function<void(HWND)> check;
        std::chrono::steady_clock::time_point deadline;
        bool checked;
    };
    static Watch *watch = nullptr;
    Watch watching{owner, std::move(check), std::chrono::steady_clock::now() + Deadline, false};
    watch = &watching;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) CALLBACK {
        if (watch == nullptr || watch->checked) {
            KillTimer(nullptr, id);
            return;
        }
        for (HWND window : shownWindows(watch->owner)) {
            if (classOf(window) == L"#32770" && GetWindow(window, GW_OWNER) == watch->owner) {
                KillTimer(nullptr, id);
                watch->checked = true;
                watch->check(window);
                PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
                return;
            }
        }
        if (std::chrono::steady_clock::now() > watch->deadline) {
            KillTimer(nullptr, id);
            for (HWND window : shownWindows(watch->owner))
                PostMessageW(window, WM_CLOSE, 0, 0);
        }
    });
    EXPECT_NE(timer, 0u);
    if (timer == 0)
        return false;
    act();
    KillTimer(nullptr, timer);
    watch = nullptr;
    return watching.checked;
}

// Does `act`, and closes each message box ("#32770") it brings up over
// `owner` as its OK does, inside the box's own modal loop: the boxes' texts,
// in the order they came. A thread timer looks for them; past the deadline
// it closes whatever window of this thread is up over `owner`. `act`
// returns at once where none comes.
std::vector<std::wstring> boxesShown(HWND owner, const std::function<void()> &act)
{
    struct Watch
    {
        HWND owner;
        std::chrono::steady_clock::time_point deadline;
        std::vector<HWND> closed;
        std::vector<std::wstring> texts;
    };
    static Watch *watch = nullptr;
    Watch watching{owner, std::chrono::steady_clock::now() + Deadline, {}, {}};
    watch = &watching;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
        if (watch == nullptr)
            return;
        for (HWND window : shownWindows(watch->owner)) {
            if (classOf(window) != L"#32770" || GetWindow(window, GW_OWNER) != watch->owner ||
                std::find(watch->closed.begin(), watch->closed.end(), window) != watch->closed.end())
                continue;
            for (HWND child : shownChildren(window)) {
                if (classOf(child) == WC_STATICW && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
                    watch->texts.push_back(textOf(child));
            }
            watch->closed.push_back(window);
            PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
        }
        if (std::chrono::steady_clock::now() > watch->deadline) {
            for (HWND window : shownWindows(watch->owner))
                PostMessageW(window, WM_CLOSE, 0, 0);
        }
    });
    EXPECT_NE(timer, 0u);
    if (timer != 0)
        act();
    KillTimer(nullptr, timer);
    watch = nullptr;
    return watching.texts;
}

// The rich-edit notes' lines: how far apart they are, how many, and where
// the longest ends, in the box's client area.
struct NotesLines
{
    double pitch = 0;
    LRESULT count = 0;
    long longestEnd = 0;
};

NotesLines linesOf(HWND notes)
{
    const auto placeOfCharacter = [notes](LRESULT index) {
        POINTL place{};
        SendMessageW(notes, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), index);
        return place;
    };
    NotesLines lines;
    lines.count = SendMessageW(notes, EM_GETLINECOUNT, 0, 0);
    const POINTL first = placeOfCharacter(SendMessageW(notes, EM_LINEINDEX, 0, 0));
    const POINTL last = placeOfCharacter(SendMessageW(notes, EM_LINEINDEX, WPARAM(lines.count - 1), 0));
    if (lines.count > 1)
        lines.pitch = double(last.y - first.y) / double(lines.count - 1);
    for (LRESULT line = 0; line < lines.count; ++line) {
        const LRESULT start = SendMessageW(notes, EM_LINEINDEX, WPARAM(line), 0);
        const LRESULT length = SendMessageW(notes, EM_LINELENGTH, WPARAM(start), 0);
        lines.longestEnd = std::max(lines.longestEnd, placeOfCharacter(start + length).x);
    }
    return lines;
}

class Forms : public ::testing::Test
{
protected:
    win32::FormsFont font{instance()};
    win32::EventLoop loop;
    win32::DialogWindow about{instance(), loop, forms::aboutDialog, std::size_t(forms::AboutDialogControl::okButton)};
    win32::DialogWindow reference{instance(), loop, forms::referenceDialog,
                                  std::size_t(forms::ReferenceDialogControl::okButton)};
    win32::MainWindow main{instance(), about, reference};

    void SetUp() override { ASSERT_TRUE(main.create()); }

    // Shows the main window, waits until it is the active window, and gives
    // `field` the focus.
    void focusInMainWindow(HWND field)
    {
        ShowWindow(main.handle(), SW_SHOWNORMAL);
        SetForegroundWindow(main.handle());
        ASSERT_TRUE(waitFor([&] { return GetActiveWindow() == main.handle(); })) << "the main window not active";
        SetFocus(field);
        ASSERT_TRUE(waitFor([&] { return GetFocus() == field; })) << "the field without the focus";
    }

    // Every control of `form` in `window` at `dpi` is at its place scaled, a
    // pixel either way (a label as wide as its text where that is wider), in
    // the forms' font at its size; the client area is the form's, scaled.
    static void expectLaidOut(HWND window, const win32::FormWindow &shown, const forms::Form &form, UINT dpi)
    {
        SCOPED_TRACE(std::string(form.name) + " at " + std::to_string(dpi) + " dpi");
        const auto scaled = [dpi](int value) { return MulDiv(value, int(dpi), 96); };
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_NEAR(client.right, scaled(form.geometry.width), 1);
        EXPECT_NEAR(client.bottom, scaled(form.geometry.height), 1);
        for (std::size_t place = 0; place < form.controls.size(); ++place) {
            const forms::Control &control = form.controls[place];
            SCOPED_TRACE(std::string(control.name));
            HWND placed = shown.control(place);
            if (control.kind == forms::Kind::Panel) {
                EXPECT_EQ(placed, nullptr);
                continue;
            }
            ASSERT_NE(placed, nullptr);
            const RECT rect = placeOf(placed);
            EXPECT_NEAR(rect.left, scaled(control.geometry.x), 1);
            EXPECT_NEAR(rect.top, scaled(control.geometry.y), 1);
            EXPECT_NEAR(rect.bottom - rect.top, scaled(control.geometry.height), 1);
            if (control.kind == forms::Kind::Label || control.kind == forms::Kind::Link) {
                EXPECT_GE(rect.right - rect.left, scaled(control.geometry.width) - 1);
                EXPECT_GE(rect.right - rect.left, textWidth(placed)) << "clipped";
            } else {
                EXPECT_NEAR(rect.right - rect.left, scaled(control.geometry.width), 1);
            }
            if (control.kind == forms::Kind::PlainText || control.kind == forms::Kind::Notes) {
                // Each of its lines fits its width: none wraps into two.
                const auto lines = std::count(control.text.begin(), control.text.end(), '\n') + 1;
                EXPECT_EQ(SendMessageW(placed, EM_GETLINECOUNT, 0, 0), lines) << "a line wrapped";
            }
            if (control.kind == forms::Kind::Image)
                continue;
            if (control.kind == forms::Kind::Notes) {
                // A rich-edit box keeps its font as its text's format.
                CHARFORMAT2W format{};
                format.cbSize = sizeof format;
                SendMessageW(placed, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
                EXPECT_STREQ(format.szFaceName, L"FreeSans");
                continue;
            }
            LOGFONTW logFont{};
            const auto font = reinterpret_cast<HFONT>(SendMessageW(placed, WM_GETFONT, 0, 0));
            ASSERT_NE(font, nullptr);
            GetObjectW(font, sizeof logFont, &logFont);
            EXPECT_EQ(logFont.lfHeight, -MulDiv(8, int(dpi), 72));
            EXPECT_EQ(logFont.lfUnderline != 0, control.kind == forms::Kind::Link);
            // The font drawn is the carried FreeSans, not a substitute.
            HDC dc = GetDC(placed);
            const HGDIOBJ previous = SelectObject(dc, font);
            wchar_t face[LF_FACESIZE] = L"";
            GetTextFaceW(dc, LF_FACESIZE, face);
            SelectObject(dc, previous);
            ReleaseDC(placed, dc);
            EXPECT_STREQ(face, L"FreeSans");
        }
    }
};

TEST_F(Forms, mainWindowAtEveryDpi)
{
    expectLaidOut(main.handle(), main, forms::mainWindow, main.dpi());
    for (const UINT dpi : {120u, 144u, 192u, 96u}) {
        changeDpi(main.handle(), dpi, forms::mainWindow);
        EXPECT_EQ(main.dpi(), dpi);
        expectLaidOut(main.handle(), main, forms::mainWindow, dpi);
    }
}

TEST_F(Forms, dialogsAtEveryDpi)
{
    for (auto [dialog, form] :
         {std::pair{&about, &forms::aboutDialog}, std::pair{&reference, &forms::referenceDialog}}) {
        whileShown(*dialog, main.handle(), [&, dialog = dialog, form = form](HWND window) {
            expectLaidOut(window, *dialog, *form, dialog->dpi());
            for (const UINT dpi : {120u, 144u, 192u, 96u}) {
                changeDpi(window, dpi, *form);
                expectLaidOut(window, *dialog, *form, dpi);
            }
        });
    }
}

// The notes' text scales as the window does, whatever the system's DPI (the
// rich-edit control's own): its lines as far apart as at 96 dpi, scaled, a
// pixel either way, none wrapped, the longest clear of the box's right
// margin.
TEST_F(Forms, notesScaleWithTheDpi)
{
    // FreeSans 8 pt at 96 dpi: a line 13 pixels high.
    constexpr double PitchAt96Dpi = 13;
    whileShown(reference, main.handle(), [&](HWND window) {
        for (const UINT dpi : {96u, 120u, 144u, 192u}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, the system's " + std::to_string(win32::systemDpi()));
            changeDpi(window, dpi, forms::referenceDialog);
            HWND notes = reference.control(forms::ReferenceDialogControl::referenceText);
            const NotesLines lines = linesOf(notes);
            EXPECT_EQ(lines.count, 21);
            EXPECT_NEAR(lines.pitch, PitchAt96Dpi * dpi / 96, 1);
            RECT client{};
            GetClientRect(notes, &client);
            // Clear of the box's margin of 1 px at 96 dpi, scaled.
            EXPECT_LT(lines.longestEnd, client.right - MulDiv(1, int(dpi), 96));
        }
    });
}

// The Windows a test plays, by the functions it lacks: the DPI functions of
// Windows 10 1607, and Windows 8.1's GetDpiForMonitor.
enum class Windows { Seven, EightPointOne, Ten };

struct Played
{
    Windows windows = Windows::Ten;
    std::vector<std::string> asked;
};
Played played;

// The program's resolver on the Windows played: it finds each function the
// program looks up at run time where that Windows has it, and records what
// it was asked for.
FARPROC playedWindowsFunction(const wchar_t *library, const char *function)
{
    static const std::map<std::string_view, Windows> since{{"GetDpiForWindow", Windows::Ten},
                                                           {"GetDpiForSystem", Windows::Ten},
                                                           {"AdjustWindowRectExForDpi", Windows::Ten},
                                                           {"GetSystemMetricsForDpi", Windows::Ten},
                                                           {"GetDpiForMonitor", Windows::EightPointOne}};
    played.asked.emplace_back(function);
    const auto found = since.find(function);
    if (found == since.end()) {
        ADD_FAILURE() << "looked up at run time, of no Windows version the test knows: " << function;
        return nullptr;
    }
    return found->second > played.windows ? nullptr : win32::systemFunction(library, function);
}

// The system's DPI of this run, as the test's declaration sets it in Wine
// (TOLVIK_WINE_DPI), else Wine's default.
UINT runDpi()
{
    const char *set = std::getenv("TOLVIK_WINE_DPI");
    return set != nullptr ? UINT(std::atoi(set)) : 96;
}

// The width of an icon's picture; 0 for none.
int iconWidth(HICON icon)
{
    ICONINFO info{};
    if (icon == nullptr || GetIconInfo(icon, &info) == FALSE)
        return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

// The width of the icon `window` shows of `kind` (ICON_SMALL, ICON_BIG).
int iconWidth(HWND window, WPARAM kind)
{
    return iconWidth(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0)));
}

class WindowsVersions : public Forms, public ::testing::WithParamInterface<Windows>
{
protected:
    void SetUp() override
    {
        played = {GetParam(), {}};
        win32::resolveWith(playedWindowsFunction);
        Forms::SetUp();
    }
    void TearDown() override { win32::resolveWith(win32::systemFunction); }
};

// On each Windows, the forms at the system's DPI as on Windows 10, and the
// main window's icons drawn for it; where Windows moves windows between DPIs
// (8.1 and later), again at each. The program asks for each newer function
// once, and Windows refuses those it lacks; with Windows 10's user32, the
// program never asks for shcore's GetDpiForMonitor.
TEST_P(WindowsVersions, formsAtTheDpi)
{
    const UINT dpi = runDpi();
    EXPECT_EQ(main.dpi(), dpi);
    expectLaidOut(main.handle(), main, forms::mainWindow, dpi);
    EXPECT_EQ(iconWidth(main.handle(), ICON_SMALL), MulDiv(16, int(dpi), 96));
    EXPECT_EQ(iconWidth(main.handle(), ICON_BIG), MulDiv(32, int(dpi), 96));
    for (auto [dialog, form] :
         {std::pair{&about, &forms::aboutDialog}, std::pair{&reference, &forms::referenceDialog}}) {
        whileShown(*dialog, main.handle(), [&, dialog = dialog, form = form](HWND window) {
            EXPECT_EQ(dialog->dpi(), dpi);
            expectLaidOut(window, *dialog, *form, dpi);
        });
    }
    if (GetParam() != Windows::Seven) {
        for (const UINT moved : {120u, 144u, 192u, 96u}) {
            changeDpi(main.handle(), moved, forms::mainWindow);
            expectLaidOut(main.handle(), main, forms::mainWindow, moved);
            EXPECT_EQ(iconWidth(main.handle(), ICON_SMALL), MulDiv(16, int(moved), 96)) << moved << " dpi";
        }
    }
    const std::map<Windows, std::vector<std::string>> asked{
        {Windows::Ten, {"AdjustWindowRectExForDpi", "GetDpiForSystem", "GetDpiForWindow", "GetSystemMetricsForDpi"}},
        {Windows::EightPointOne,
         {"AdjustWindowRectExForDpi", "GetDpiForMonitor", "GetDpiForSystem", "GetDpiForWindow",
          "GetSystemMetricsForDpi"}},
        {Windows::Seven,
         {"AdjustWindowRectExForDpi", "GetDpiForMonitor", "GetDpiForSystem", "GetDpiForWindow",
          "GetSystemMetricsForDpi"}}};
    std::sort(played.asked.begin(), played.asked.end());
    EXPECT_EQ(played.asked, asked.at(GetParam())) << "each looked up once, at its first use";
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowsVersions,
                         ::testing::Values(Windows::Ten, Windows::EightPointOne, Windows::Seven),
                         [](const ::testing::TestParamInfo<Windows> &version) {
                             return version.param == Windows::Ten             ? "Windows10"
                                    : version.param == Windows::EightPointOne ? "Windows8_1"
                                                                              : "Windows7";
                         });

// What Windows' loader did for the program.
struct Load
{
    std::wstring name;
    DWORD flags;
    bool loaded;
};
std::vector<Load> loads;

// A Windows that has the flag.
HMODULE WINAPI loadWithTheUpdate(LPCWSTR name, HANDLE file, DWORD flags)
{
    HMODULE module = LoadLibraryExW(name, file, flags);
    loads.push_back({name, flags, module != nullptr});
    return module;
}

// Windows 7 without update KB2533623: its loader refuses
// LOAD_LIBRARY_SEARCH_SYSTEM32 as an invalid parameter.
HMODULE WINAPI loadWithoutTheUpdate(LPCWSTR name, HANDLE file, DWORD flags)
{
    if ((flags & LOAD_LIBRARY_SEARCH_SYSTEM32) != 0) {
        loads.push_back({name, flags, false});
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return loadWithTheUpdate(name, file, flags);
}

std::wstring inSystemFolder(const std::wstring &name)
{
    wchar_t folder[MAX_PATH] = L"";
    GetSystemDirectoryW(folder, MAX_PATH);
    return folder + (L"\\" + name);
}

// A DLL of Windows is loaded from the system folder, with the search flag
// where Windows has it, else by its full path there; a DLL that Windows lacks
// is not looked for again.
TEST(LoadingWindowsDlls, fromTheSystemFolder)
{
    const struct
    {
        const char *windows;
        win32::LibraryLoader loader;
        const wchar_t *name;
        std::vector<std::pair<std::wstring, DWORD>> asked;
        bool loaded;
    } cases[] = {
        {"updated", loadWithTheUpdate, L"msftedit.dll", {{L"msftedit.dll", LOAD_LIBRARY_SEARCH_SYSTEM32}}, true},
        {"without the update",
         loadWithoutTheUpdate,
         L"msftedit.dll",
         {{L"msftedit.dll", LOAD_LIBRARY_SEARCH_SYSTEM32},
          {inSystemFolder(L"msftedit.dll"), LOAD_WITH_ALTERED_SEARCH_PATH}},
         true},
        {"updated, a DLL it lacks",
         loadWithTheUpdate,
         L"tolvik-absent.dll",
         {{L"tolvik-absent.dll", LOAD_LIBRARY_SEARCH_SYSTEM32}},
         false},
        {"without the update, a DLL it lacks",
         loadWithoutTheUpdate,
         L"tolvik-absent.dll",
         {{L"tolvik-absent.dll", LOAD_LIBRARY_SEARCH_SYSTEM32},
          {inSystemFolder(L"tolvik-absent.dll"), LOAD_WITH_ALTERED_SEARCH_PATH}},
         false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.windows);
        loads.clear();
        win32::loadWith(test.loader);
        EXPECT_EQ(win32::loadSystemLibrary(test.name) != nullptr, test.loaded);
        win32::loadWith(LoadLibraryExW);
        std::vector<std::pair<std::wstring, DWORD>> asked;
        for (const Load &load : loads)
            asked.emplace_back(load.name, load.flags);
        EXPECT_EQ(asked, test.asked);
    }
}

// The reference dialog's notes, a rich-edit control, on a Windows 7 without
// its update.
TEST_F(Forms, notesWithoutTheSearchFlag)
{
    loads.clear();
    win32::loadWith(loadWithoutTheUpdate);
    whileShown(reference, main.handle(), [&](HWND) {
        HWND notes = reference.control(forms::ReferenceDialogControl::referenceText);
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(lstrcmpiW(classOf(notes).c_str(), MSFTEDIT_CLASS), 0) << "a control of another class";
        EXPECT_GT(GetWindowTextLengthW(notes), 0);
    });
    win32::loadWith(LoadLibraryExW);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back().name, inSystemFolder(L"msftedit.dll"));
    EXPECT_TRUE(loads.back().loaded);
}

// The About dialog's image: the program's icon drawn at its size at the DPI.
TEST_F(Forms, aboutImageDrawnForTheDpi)
{
    whileShown(about, main.handle(), [&](HWND window) {
        for (const UINT dpi : {96u, 144u, 192u}) {
            changeDpi(window, dpi, forms::aboutDialog);
            const auto icon = reinterpret_cast<HICON>(
                SendMessageW(about.control(forms::AboutDialogControl::iconImage), STM_GETICON, 0, 0));
            EXPECT_EQ(iconWidth(icon), MulDiv(32, int(dpi), 96)) << dpi << " dpi";
        }
    });
}

// Hints on the two input fields, none on any other control.
TEST_F(Forms, hintsOnInputFieldsOnly)
{
    HWND tips = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) CALLBACK -> BOOL {
            wchar_t name[64] = L"";
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) != nullptr)
                *reinterpret_cast<HWND *>(found) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    ASSERT_NE(tips, nullptr);
    std::vector<std::pair<HWND, std::wstring>> hints;
    const auto count = SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[256] = L"";
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
        SendMessageW(tips, TTM_ENUMTOOLSW, WPARAM(i), reinterpret_cast<LPARAM>(&tool));
        hints.emplace_back(reinterpret_cast<HWND>(tool.uId), text);
    }
    const std::vector<std::pair<HWND, std::wstring>> expected{
        {main.control(forms::MainWindowControl::capacityEdit), L"Ёмкость батареи в mA*ч (например 170, 1000, 2300...)"},
        {main.control(forms::MainWindowControl::currentEdit), L"Ток заряда в mA (например 100, 250...)"}};
    EXPECT_EQ(hints, expected);
}

// The hand over the links; the text cursor over the fields.
TEST_F(Forms, cursors)
{
    using forms::MainWindowControl;
    const std::pair<MainWindowControl, LPCWSTR> cases[] = {{MainWindowControl::aboutLink, IDC_HAND},
                                                           {MainWindowControl::referenceLink, IDC_HAND},
                                                           {MainWindowControl::capacityEdit, IDC_IBEAM},
                                                           {MainWindowControl::exitButton, IDC_ARROW}};
    for (const auto &[name, expected] : cases) {
        HWND control = main.control(name);
        SetCursor(nullptr);
        SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, expected)) << forms::mainWindow.control(name).name;
    }
}

// A field at its bound of 65,536 characters takes no more: a character typed
// is refused, one deleted is not.
TEST_F(Forms, fieldAtItsBound)
{
    HWND current = main.control(forms::MainWindowControl::currentEdit);
    const std::wstring full = std::wstring(65536 - 3, L'0') + L"250";
    SetWindowTextW(current, full.c_str());
    SendMessageW(current, EM_SETSEL, 65536, 65536);
    SendMessageW(current, WM_CHAR, L'9', 1);
    EXPECT_EQ(textOf(current), full);
    SendMessageW(current, WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(textOf(current).size(), 65535u);
    SendMessageW(current, WM_CHAR, L'9', 1);
    EXPECT_EQ(textOf(current), full.substr(0, 65535) + L"9");
}

// A zero current typed into the current field: the failure box over the main
// window, captioned with the program's title, the fault's text, the stop icon
// and one button, OK; once it is closed, the result as it was and the focus
// back in the field.
TEST_F(Forms, failureBoxOnAZeroCurrent)
{
    HWND window = main.handle();
    HWND current = main.control(forms::MainWindowControl::currentEdit);
    HWND result = main.control(forms::MainWindowControl::chargeTimeEdit);
    ASSERT_NO_FATAL_FAILURE(focusInMainWindow(current));
    typeOver(current, L'2');
    SendMessageW(current, WM_CHAR, L'5', 1);
    SendMessageW(current, WM_CHAR, L'0', 1);
    ASSERT_EQ(textOf(current), L"250");
    ASSERT_EQ(textOf(result), L" 4.96");

    const bool shown = whileBoxShown(
        window, [&] { typeOver(current, L'0'); },
        [&](HWND box) {
            EXPECT_EQ(textOf(box), L"Квармель");
            EXPECT_NE(IsChild(box, GetFocus()), FALSE) << "the focus not in the box";
            // Its controls by what they are, not by their ids (Windows' and
            // Wine's differ): the icon, the text, the buttons.
            std::vector<HICON> icons;
            std::vector<std::wstring> texts;
            std::vector<std::wstring> buttons;
            for (HWND child : shownChildren(box)) {
                const std::wstring kind = classOf(child);
                if (kind == WC_STATICW && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                    icons.push_back(reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)));
                else if (kind == WC_STATICW)
                    texts.push_back(textOf(child));
                else if (kind == WC_BUTTONW)
                    buttons.push_back(textOf(child));
                else
                    ADD_FAILURE() << "a control of another class: " << std::string(kind.begin(), kind.end());
            }
            EXPECT_EQ(texts, std::vector<std::wstring>{L"Floating point division by zero."});
            // The stop icon: the system's own, one handle in the process.
            const HICON stop = LoadIconW(nullptr, IDI_ERROR);
            ASSERT_NE(stop, nullptr);
            ASSERT_NE(stop, LoadIconW(nullptr, IDI_WARNING)) << "the stop icon not told from the warning's";
            EXPECT_EQ(icons, std::vector<HICON>{stop});
            EXPECT_EQ(buttons, std::vector<std::wstring>{L"OK"});
        });
    EXPECT_TRUE(shown) << "no failure box came up";
    EXPECT_EQ(textOf(current), L"0");
    EXPECT_EQ(textOf(result), L" 4.96") << "the result changed";
    EXPECT_TRUE(waitFor([&] { return GetFocus() == current; })) << "the focus not back in the current field";
}

// One undo, one calculation: an undo that brings a zero current back shows
// one failure box, however many change notices the edit control sends for it
// (Wine's sends two); the field's menu's Undo (WM_UNDO), EM_UNDO and Ctrl+Z's
// character alike. Every keystroke is still an edit: a zero typed over a
// selected zero shows the box again.
TEST_F(Forms, oneBoxForOneUndo)
{
    const std::pair<const char *, std::function<void(HWND)>> undos[] = {
        {"the menu's Undo", [](HWND field) { SendMessageW(field, WM_UNDO, 0, 0); }},
        {"EM_UNDO", [](HWND field) { SendMessageW(field, EM_UNDO, 0, 0); }},
        {"Ctrl+Z", [](HWND field) { SendMessageW(field, WM_CHAR, 0x1A, 1); }},
    };
    HWND window = main.handle();
    HWND current = main.control(forms::MainWindowControl::currentEdit);
    HWND result = main.control(forms::MainWindowControl::chargeTimeEdit);
    ASSERT_NO_FATAL_FAILURE(focusInMainWindow(current));
    const std::vector<std::wstring> oneBox{L"Floating point division by zero."};
    for (const auto &[name, undo] : undos) {
        SCOPED_TRACE(name);
        EXPECT_EQ(boxesShown(window, [&] { typeOver(current, L'0'); }), oneBox);
        EXPECT_EQ(boxesShown(window, [&] { typeOver(current, L'5'); }), std::vector<std::wstring>{});
        EXPECT_EQ(textOf(result), L"2600.00");
        EXPECT_EQ(boxesShown(window, [&] { undo(current); }), oneBox);
        EXPECT_EQ(textOf(current), L"0");
        EXPECT_EQ(boxesShown(window, [&] { typeOver(current, L'0'); }), oneBox) << "a zero over a zero";
        typeOver(current, L'5');
    }
}

} // namespace
