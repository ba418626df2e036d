/*
 * Answers a request for a control's accessible object with a wrapper round the system's own
 * object. The wrapper says the given name, and the given role if there is one, for the control
 * itself, and passes the other questions and actions on. answer_get_object creates the system's
 * object, gives its reference to the wrapper and has the wrapper packed into the message's result.
 * From then on the wrapper's reference count decides how long both objects live.
 */
#include "named_accessible.h"

#include <oleacc.h>

#include <utility>

namespace win {
namespace {

// CHILDID_SELF is 0, while simple elements inside a control are numbered from 1. A question about
// child 3 of a list therefore fails this test and goes to the system, so items keep their own
// names.
bool self(const VARIANT &child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object, each call passed on, but for the control's own name
// and role. A COM object is deleted by its own Release, never through its
// interface: the interface has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class NamedAccessible final : public IAccessible {
  public:
    // Takes over the caller's reference to system without an AddRef; the destructor gives it back.
    // The caller must not release system itself afterwards.
    NamedAccessible(IAccessible *system, AccessibleText text)
        : system_(system), text_(std::move(text)) {}
    ~NamedAccessible() { system_->Release(); }
    NamedAccessible(const NamedAccessible &) = delete;
    NamedAccessible &operator=(const NamedAccessible &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override {
        if (!object)
            return E_POINTER;
        // These three interfaces have to lead to the wrapper: handing out the system's pointer for
        // them would bring back the name and role that are being replaced.
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
            IsEqualIID(iid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible *>(this);
            // The caller of QueryInterface owns the returned pointer and releases it, so it needs
            // a reference of its own.
            AddRef();
            return S_OK;
        }
        return system_->QueryInterface(iid, object); // its window, its children
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first because count_ is gone once the object has deleted itself.
        const ULONG left = --count_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT at, LCID locale, ITypeInfo **info) override {
        return system_->GetTypeInfo(at, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override {
        return system_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS *parameters, VARIANT *result, EXCEPINFO *exception,
                                     UINT *wrong) override {
        return system_->Invoke(id, iid, locale, flags, parameters, result, exception, wrong);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
        if (!self(child))
            return system_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        *name = SysAllocStringLen(text_.name.data(), static_cast<UINT>(text_.name.size()));
        // The string is a copy that the caller frees. An empty name still gives a valid, empty
        // BSTR; only a failed allocation gives null.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
        // Without a role of its own the control keeps the one the system reports, even when the
        // question is about the control itself.
        if (!self(child) || !text_.role)
            return system_->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        // Roles from the ROLE_SYSTEM_ constants travel as integers, so the variant's type has to
        // be set along with the value.
        role->vt = VT_I4;
        role->lVal = *text_.role;
        return S_OK;
    }

    // From here on the wrapper adds nothing: the tree, value, state, focus, position and actions
    // are the system's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override {
        return system_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override {
        return system_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *keys) override {
        return system_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override {
        return system_->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height,
                                          VARIANT child) override {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT from, VARIANT *to) override {
        return system_->accNavigate(direction, from, to);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override {
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return system_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_->put_accValue(child, value);
    }

  private:
    IAccessible *system_;
    AccessibleText text_;
    // Starts at one for the code that creates the object, which has to call Release once when it
    // is done.
    ULONG count_ = 1;
};
#pragma GCC diagnostic pop

} // namespace

LRESULT answer_get_object(HWND control, WPARAM w, LPARAM l, const AccessibleText &text) {
    // OBJID_CLIENT is a negative 32-bit number. The cast compares the low 32 bits only, so the
    // test holds however the value was widened to a 64-bit LPARAM.
    if (static_cast<LONG>(l) != OBJID_CLIENT)
        return 0;
    IAccessible *system = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void **>(&system))) ||
        !system)
        return 0;
    auto *named = new NamedAccessible(system, text);
    // Takes the references it needs for the client, so the wrapper can outlive this function.
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), w, named);
    // Drops the creator's reference. If nothing else holds the wrapper, this deletes it and
    // releases the system's object with it.
    named->Release();
    return answer;
}

} // namespace win
