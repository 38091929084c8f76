// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/forms/main_window.h"

#include "core/forms/layouts.h"
#include "core/forms/main_form.h"
#include "core/program/program.h"
#include "win32/app/failure_box.h"
#include "win32/app/newer_windows.h"
#include "win32/app/text.h"
#include "win32/controls/edit_keys.h"
#include "win32/forms/dialog_window.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <variant>

namespace win32 {

namespace {

// UI Automation's LiveSetting property, for Direct Annotation (oleacc.h has
// no name for it).
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr long Polite = 1;
constexpr UINT_PTR AnnouncementTimer = 1;

// Marks `control` as a polite live region, so that UI Automation's screen
// readers read its changes that EVENT_OBJECT_LIVEREGIONCHANGED tells of
// (both from Windows 8: on Windows 7, where UI Automation knows neither, a
// refusal changes nothing, and the program goes on).
void makePoliteLiveRegion(HWND control)
{
    IAccPropServices *services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void **>(&services))))
        return;
    VARIANT setting{};
    setting.vt = VT_I4;
    setting.lVal = Polite;
    services->SetHwndProp(control, DWORD(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, setting);
    services->Release();
}

} // namespace

MainWindow::MainWindow(HINSTANCE instance, DialogWindow &about, DialogWindow &reference)
    : FormWindow(instance, forms::mainWindow), m_instance(instance), m_about(about), m_reference(reference)
{}

bool MainWindow::create()
{
    // A fixed single border: a system menu, minimise and close buttons, no
    // maximise box.
    FormWindow::create(nullptr, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, wide(program::title));
    if (handle() == nullptr)
        return false;
    makePoliteLiveRegion(control(forms::MainWindowControl::chargeTimeEdit));
    return true;
}

void MainWindow::rescaled()
{
    // The program's icon drawn at the sizes the title bar and the task bar
    // ask for at this DPI.
    const int sizes[2] = {systemMetricForDpi(SM_CXSMICON, dpi()), systemMetricForDpi(SM_CXICON, dpi())};
    const WPARAM kinds[2] = {ICON_SMALL, ICON_BIG};
    for (int i = 0; i < 2; ++i) {
        if (auto *icon = static_cast<HICON>(
                LoadImageW(m_instance, L"PROGRAM", IMAGE_ICON, sizes[i], sizes[i], LR_DEFAULTCOLOR))) {
            SendMessageW(handle(), WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icon));
            if (m_icons[i] != nullptr)
                DestroyIcon(m_icons[i]);
            m_icons[i] = icon;
        }
    }
}

void MainWindow::commanded(std::size_t control, WORD notification)
{
    using forms::MainWindowControl;
    const auto name = MainWindowControl(control);
    if (notification == EN_CHANGE && std::ranges::find(forms::inputFields, name) != forms::inputFields.end()) {
        // One calculation for each edit, however many change notices the
        // field's control sends for it.
        if (!deferChangeNotice(FormWindow::control(control)))
            recalculate();
    } else if (name == MainWindowControl::exitButton && notification == BN_CLICKED)
        closing();
}

void MainWindow::actionTriggered(std::string_view action)
{
    if (action == "aboutAction")
        m_about.showModal(handle());
    else if (action == "referenceAction")
        m_reference.showModal(handle());
}

void MainWindow::closing()
{
    DestroyWindow(handle());
}

MainWindow::~MainWindow()
{
    // The window is destroyed first, while its icons are still set. Its
    // owner destroys it here, not the user: that ends no program.
    m_closedByItsOwner = true;
    if (handle() != nullptr)
        DestroyWindow(handle());
    for (HICON icon : m_icons) {
        if (icon != nullptr)
            DestroyIcon(icon);
    }
}

void MainWindow::destroyed()
{
    if (!m_closedByItsOwner)
        PostQuitMessage(0);
}

LRESULT MainWindow::unhandled(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == AnnouncementTimer) {
        KillTimer(handle(), AnnouncementTimer);
        announceResult();
        return 0;
    }
    return FormWindow::unhandled(message, wParam, lParam);
}

std::string MainWindow::textOf(forms::MainWindowControl name) const
{
    return utf8(windowText(control(name)));
}

void MainWindow::recalculate()
{
    forms::InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = textOf(forms::inputFields[i]);
    const auto outcome = forms::recalculate(texts);
    if (const auto *failure = std::get_if<forms::FailureText>(&outcome)) {
        showFailureBox(handle(), failure->text);
        return;
    }
    SetWindowTextW(control(forms::MainWindowControl::chargeTimeEdit),
                   wide(std::get<forms::ResultText>(outcome).text).c_str());
    // The result is not where the focus is: a screen reader is told of it
    // once the typing pauses (the timer starts again at each keystroke).
    SetTimer(handle(), AnnouncementTimer, UINT(forms::AnnouncementDelay.count()), nullptr);
}

void MainWindow::announceResult()
{
    NotifyWinEvent(EventObjectLiveRegionChanged, control(forms::MainWindowControl::chargeTimeEdit), OBJID_CLIENT,
                   CHILDID_SELF);
}

} // namespace win32
