#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/unknown.h"

// Server contexts a caller accepts; only in-process servers exist here.
inline constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;
inline constexpr uint32_t CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr uint32_t CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr uint32_t CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr uint32_t CLSCTX_SERVER =
    CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
inline constexpr uint32_t CLSCTX_ALL = CLSCTX_SERVER | CLSCTX_INPROC_HANDLER;

// The class of a ProgID, from HKEY_CLASSES_ROOT "<ProgID>\CLSID"; CO_E_CLASSSTRING when the
// ProgID is not registered or its class is not a GUID.
HRESULT CLSIDFromProgID(std::string_view prog_id, CLSID* clsid);

// Creates an object of the class: reads the module's path from "CLSID\{...}\InprocServer32",
// loads the module (once per process) and asks its class factory. Failures:
// REGDB_E_CLASSNOTREG (class not registered, or no in-process server accepted),
// CO_E_DLLNOTFOUND (the module cannot be loaded), CLASS_E_CLASSNOTAVAILABLE (the module does
// not serve the class), and what the factory answers.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid,
                         void** out);
// The same by ProgID; also CO_E_CLASSSTRING as CLSIDFromProgID.
HRESULT CoCreateInstance(std::string_view prog_id, IUnknown* outer, uint32_t context,
                         const IID& iid, void** out);
