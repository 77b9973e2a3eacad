#include "platform/com/com_error.h"

#include <cstdio>
#include <string>

namespace com {
namespace {

std::string Describe(HRESULT hr, const IID& iid) {
    char code[11];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(hr));
    return "Call on interface " + ToString(iid) + " failed with " + code;
}

}  // namespace

ComError::ComError(HRESULT hr, const IID& iid)
    : std::runtime_error(Describe(hr, iid)), hr_(hr), iid_(iid) {}

void ThrowIfFailed(HRESULT hr, const IID& iid) {
    if (FAILED(hr)) {
        throw ComError(hr, iid);
    }
}

}  // namespace com
