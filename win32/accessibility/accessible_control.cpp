// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/accessibility/accessible_control.h"

#include "win32/app/text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <new>
#include <utility>

namespace win32 {

namespace {

// True only for an integer child id of CHILDID_SELF, which is 0. A VARIANT holding child id 3, or
// one of type VT_DISPATCH, is not the control itself, so the methods below leave it to the proxy
// even where a trait is set.
bool isSelf(const VARIANT &child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The control's client object: the proxy's, with the traits' answers
// instead where they give one; its children the proxy's, enumerated as the
// proxy enumerates them. Disconnected once the control is gone, as a client
// may hold it longer.
class ControlAccessible final : public IAccessible, public IOleWindow, public IEnumVARIANT
{
public:
    // Takes over the caller's reference to `proxy`, which must not be null as it is queried at
    // once; disconnect() gives that reference up. m_enumerates is worked out from m_children, so
    // m_children has to stay declared before it: members are initialised in the order of their
    // declaration.
    ControlAccessible(HWND control, IAccessible *proxy, const AccessibleTraits &traits)
        : m_control(control), m_proxy(proxy), m_children(enumerationOf(proxy)), m_enumerates(m_children != nullptr),
          m_traits(traits)
    {}

    ControlAccessible(const ControlAccessible &) = delete;
    ControlAccessible &operator=(const ControlAccessible &) = delete;

    // Gives up the window and both proxy references, after which calls that need them answer
    // CO_E_OBJNOTCONNECTED. It may run twice, from WM_NCDESTROY and again from the last Release;
    // the pointers set to null make the second run do nothing.
    void disconnect()
    {
        m_control = nullptr;
        if (m_children != nullptr) {
            m_children->Release();
            m_children = nullptr;
        }
        if (m_proxy != nullptr) {
            m_proxy->Release();
            m_proxy = nullptr;
        }
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (object == nullptr)
            return E_POINTER;
        // The class inherits IUnknown by three routes, so IUnknown is always answered with the
        // IAccessible one: COM tells whether two pointers are the same object by comparing their
        // IUnknown pointers. IEnumVARIANT depends on m_enumerates rather than m_children, since
        // m_children turns null on disconnection and the answer may not change.
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible)
            *object = static_cast<IAccessible *>(this);
        else if (id == IID_IOleWindow)
            *object = static_cast<IOleWindow *>(this);
        else if (id == IID_IEnumVARIANT && m_enumerates)
            *object = static_cast<IEnumVARIANT *>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count left is kept in a local because the object is gone after the delete. With one
        // reader holding the object the count is 2: the control's end takes it to 1, with the
        // proxy already released, and the reader's own Release takes it to 0 and frees it.
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0) {
            disconnect();
            delete this;
        }
        return ULONG(left);
    }

    // IDispatch: the proxy's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override
    {
        return m_proxy != nullptr ? m_proxy->GetTypeInfoCount(count) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return m_proxy != nullptr ? m_proxy->GetTypeInfo(index, locale, info) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR *names, UINT count, LCID locale, DISPID *ids) override
    {
        return m_proxy != nullptr ? m_proxy->GetIDsOfNames(id, names, count, locale, ids) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS *parameters,
                                     VARIANT *result, EXCEPINFO *exception, UINT *argument) override
    {
        return m_proxy != nullptr ? m_proxy->Invoke(member, id, locale, flags, parameters, result, exception, argument)
                                  : CO_E_OBJNOTCONNECTED;
    }

    // IAccessible: the traits' answers, else the proxy's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override
    {
        return connected() ? m_proxy->get_accParent(parent) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override
    {
        return connected() ? m_proxy->get_accChildCount(count) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **dispatch) override
    {
        return connected() ? m_proxy->get_accChild(child, dispatch) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        // An empty trait means that the control has no answer of its own, so the proxy's name
        // stands; the description, keyboard shortcut and default action follow the same rule.
        if (isSelf(child) && !m_traits.name.empty())
            return text(m_traits.name, name);
        return m_proxy->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        // The text is read from the window at each call, so the value follows what the control
        // shows now. Making the string can throw, and no exception may leave a COM method, so a
        // throw becomes E_OUTOFMEMORY.
        if (isSelf(child) && m_traits.valueIsText) {
            try {
                return text(windowText(m_control), value);
            } catch (...) {
                return E_OUTOFMEMORY;
            }
        }
        return m_proxy->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        if (isSelf(child) && !m_traits.description.empty())
            return text(m_traits.description, description);
        return m_proxy->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        // A role of 0 stands for no role of its own. A null `role` also goes on to the proxy, so
        // that this branch never writes through it.
        if (isSelf(child) && m_traits.role != 0 && role != nullptr) {
            role->vt = VT_I4;
            role->lVal = m_traits.role;
            return S_OK;
        }
        return m_proxy->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        // The proxy answers first, because the traits only add state bits and cannot clear one. A
        // proxy state of 0x100000 (focusable) with a trait of 0x40 (read-only) gives 0x100040. A
        // failed call, or a state that is not an integer, is passed on as it came.
        const HRESULT result = m_proxy->get_accState(child, state);
        if (SUCCEEDED(result) && isSelf(child) && state->vt == VT_I4)
            state->lVal |= m_traits.states;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return connected() ? m_proxy->get_accHelp(child, help) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        return connected() ? m_proxy->get_accHelpTopic(file, child, topic) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        if (isSelf(child) && !m_traits.keyboardShortcut.empty())
            return text(m_traits.keyboardShortcut, shortcut);
        return m_proxy->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override
    {
        return connected() ? m_proxy->get_accFocus(child) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        return connected() ? m_proxy->get_accSelection(children) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        if (isSelf(child) && !m_traits.defaultAction.empty())
            return text(m_traits.defaultAction, action);
        return m_proxy->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return connected() ? m_proxy->accSelect(flags, child) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        return connected() ? m_proxy->accLocation(left, top, width, height, child) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        return connected() ? m_proxy->accNavigate(direction, start, end) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override
    {
        return connected() ? m_proxy->accHitTest(x, y, child) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!connected())
            return CO_E_OBJNOTCONNECTED;
        // The defaultAction text is also the switch: a control that has one is pressed by sending
        // its parent the WM_COMMAND that a click on a static control sends, with the control's id
        // in the low word and STN_CLICKED in the high word. As STN_CLICKED is 0, a control with id
        // 1001 gives a wParam of 1001. Without the text, the proxy carries out its own action.
        if (isSelf(child) && !m_traits.defaultAction.empty()) {
            // A window that takes no input (a modal window is up over it)
            // takes no click of a reader's either.
            if (IsWindowEnabled(GetAncestor(m_control, GA_ROOT)) == FALSE)
                return E_FAIL;
            // Posted: the action may open a modal dialog, and the reader's
            // call returns before it does.
            PostMessageW(GetParent(m_control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_control), STN_CLICKED),
                         reinterpret_cast<LPARAM>(m_control));
            // Tells the reader that the click was handed over, not that the parent has dealt with
            // it yet.
            return S_OK;
        }
        return m_proxy->accDoDefaultAction(child);
    }
    // The interface requires both setters, but a client cannot rename the control or change its
    // text through this object: neither call is passed to the proxy.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // IOleWindow: the control's window, for WindowFromAccessibleObject.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND *window) override
    {
        if (window == nullptr)
            return E_POINTER;
        *window = m_control;
        // After disconnection the caller gets a null window along with the error, never the handle
        // of a destroyed one.
        return m_control != nullptr ? S_OK : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IEnumVARIANT: the proxy's enumeration of the children.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT *found, ULONG *fetched) override
    {
        // The position belongs to the one enumerator kept here, and a control has one
        // ControlAccessible for all its readers, so Next, Skip and Reset by one client move it for
        // the others too.
        return m_children != nullptr ? m_children->Next(count, found, fetched) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        return m_children != nullptr ? m_children->Skip(count) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        return m_children != nullptr ? m_children->Reset() : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT **copy) override
    {
        // The copy comes from the proxy's enumerator and is not another ControlAccessible, so
        // disconnect() does not reach it.
        return m_children != nullptr ? m_children->Clone(copy) : CO_E_OBJNOTCONNECTED;
    }

private:
    // Private, so that the object can be neither put on the stack nor deleted from outside:
    // Release is the one way to end it.
    ~ControlAccessible() = default;

    // m_proxy is set for as long as the control lives, and disconnect() is the only place that
    // clears it. A method that uses the proxy or m_control has to ask this, or test the pointer,
    // first.
    bool connected() const { return m_proxy != nullptr; }

    // The proxy's enumeration of its children; null where it has none.
    static IEnumVARIANT *enumerationOf(IAccessible *proxy)
    {
        // A successful query adds a reference of its own, separate from that of m_proxy, which is
        // why disconnect() releases the two one by one.
        IEnumVARIANT *children = nullptr;
        if (FAILED(proxy->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void **>(&children))))
            return nullptr;
        return children;
    }

    // Hands the caller a new BSTR that the caller must free. The length is passed on, so the copy
    // does not stop at a null character inside the text, and an empty text gives an empty BSTR
    // with S_OK, not a null one.
    static HRESULT text(const std::wstring &value, BSTR *result)
    {
        if (result == nullptr)
            return E_POINTER;
        *result = SysAllocStringLen(value.data(), UINT(value.size()));
        return *result != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the reference that Accessibility::object holds until WM_NCDESTROY.
    LONG m_references = 1;
    HWND m_control;
    IAccessible *m_proxy;
    // Null where the proxy has none, or once disconnected.
    IEnumVARIANT *m_children;
    // Whether it is an enumeration of its children, as the proxy was: the
    // same for its whole life, as COM asks of an object's interfaces.
    const bool m_enumerates;
    // The object's own copy, since the object may outlive the Accessibility it was made from.
    const AccessibleTraits m_traits;
};

// What the control's subclass keeps: its traits, and its object once a
// reader has asked for it.
struct Accessibility
{
    AccessibleTraits traits;
    // Null until the first WM_GETOBJECT for the client area, so a control that no reader asks
    // about never makes a proxy.
    ControlAccessible *object = nullptr;
};

// The window procedure set before the control's own. It answers a request for the client object
// itself and passes everything else on, including a request for which no object could be made; as
// `object` then stays null, the next request tries again.
LRESULT CALLBACK answerReaders(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                               DWORD_PTR data)
{
    auto *accessibility = reinterpret_cast<Accessibility *>(data);
    switch (message) {
    case WM_GETOBJECT:
        // OBJID_CLIENT is a negative 32-bit number, -4. In a 64-bit program lParam may arrive as
        // 0x00000000FFFFFFFC, which is equal to it only once cut to a long.
        if (static_cast<long>(lParam) == OBJID_CLIENT) {
            if (accessibility->object == nullptr) {
                IAccessible *proxy = nullptr;
                if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                                     reinterpret_cast<void **>(&proxy))))
                    break;
                accessibility->object = new (std::nothrow) ControlAccessible(control, proxy, accessibility->traits);
                // The proxy changes hands only when the constructor has run, so here its reference
                // is still this function's to release.
                if (accessibility->object == nullptr) {
                    proxy->Release();
                    break;
                }
            }
            // The cast picks one of the three IUnknown bases; without it the conversion would be
            // ambiguous. LresultFromObject takes the references it needs for the reader, so the
            // one held in `object` stays and the same object serves later requests.
            return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible *>(accessibility->object));
        }
        break;
    case WM_NCDESTROY:
        // Disconnecting comes before Release because a reader may still hold the object, and
        // Release alone would then leave it with a dead window and a live proxy.
        if (accessibility->object != nullptr) {
            accessibility->object->disconnect();
            accessibility->object->Release();
        }
        // The subclass goes before the data it points to, so that no later message finds a freed
        // pointer. The procedure and the id 0 must match those given to SetWindowSubclass. From
        // here on `accessibility` may not be touched; the call to DefSubclassProc below does not
        // use it.
        RemoveWindowSubclass(control, answerReaders, 0);
        delete accessibility;
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

// Call it once for a control, from the thread that owns the window. The subclass is known by its
// procedure and id, so a second call would replace the data pointer of the first. If the subclass
// cannot be set, the unique_ptr frees the data and the control keeps its standard accessibility.
void makeAccessible(HWND control, AccessibleTraits traits)
{
    auto accessibility = std::make_unique<Accessibility>();
    accessibility->traits = std::move(traits);
    // The subclass owns its data from now on, and frees it as the control goes.
    if (SetWindowSubclass(control, answerReaders, 0, reinterpret_cast<DWORD_PTR>(accessibility.get())) != FALSE)
        static_cast<void>(accessibility.release());
}

} // namespace win32
