/*
 * Turns a failed result from a call on a component interface into a ComError, whose message names
 * the interface identifier and the code in hex, then the called object's own text when it gives
 * one through IErrorText. Success returns without throwing.
 */
#include "platform/com/com_error.h"

#include <cstdio>

#include "platform/com/com_ptr.h"
#include "platform/com/error_text.h"

namespace com {
namespace {

std::string Describe(HRESULT hr, const IID& iid, const std::string& text) {
    char code[11];
    // Ten characters plus the terminator hold "0x" and the eight hex digits of the code, read as
    // unsigned.
    std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(hr));
    std::string description = "Call on interface " + ToString(iid) + " failed with " + code;
    return text.empty() ? description : description + ": " + text;
}

}  // namespace

ComError::ComError(HRESULT hr, const IID& iid, std::string text)
    : std::runtime_error(Describe(hr, iid, text)), hr_(hr), iid_(iid), text_(std::move(text)) {}

void ThrowIfFailed(HRESULT hr, const IID& iid) {
    ThrowIfFailed(hr, nullptr, iid);
}

void ThrowIfFailed(HRESULT hr, IUnknown* object, const IID& iid) {
    if (SUCCEEDED(hr)) {
        return;
    }
    std::string text;
    ComPtr<IErrorText> describer;
    if (object && SUCCEEDED(object->QueryInterface(IID_IErrorText, describer.PutVoid())) &&
        FAILED(describer->GetErrorText(&text))) {
        text.clear();
    }
    throw ComError(hr, iid, std::move(text));
}

}  // namespace com
