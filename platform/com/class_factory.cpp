/*
 * A generic class factory: CreateInstance clears the out pointer and calls the stored creation
 * function, logging any exception and turning it into an HRESULT. LockServer raises or lowers the
 * module lock count, and FindInterface answers IID_IClassFactory.
 */
#include "platform/com/class_factory.h"

#include <exception>

#include "platform/com/com_log.h"

namespace com {
namespace {

HRESULT Refused(HRESULT hr, const char* what) {
    Log().Add(DebugError, "CreateInstance - Exception !!! %s", what);
    return hr;
}

}  // namespace

HRESULT ClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    try {
        return create_(outer, iid, out);
    } catch (const std::bad_alloc& error) {
        return Refused(E_OUTOFMEMORY, error.what());
    } catch (const std::exception& error) {
        return Refused(E_FAIL, error.what());
    } catch (...) {
        return Refused(E_FAIL, "unknown");
    }
}

HRESULT ClassFactory::LockServer(bool lock) {
    if (lock) {
        module_lock::Increment();
    } else {
        module_lock::Decrement();
    }
    return S_OK;
}

void* ClassFactory::FindInterface(const IID& iid) {
    return iid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
}

}  // namespace com
