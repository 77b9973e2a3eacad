#pragma once

#include "sundrykit/module_instance.h"

namespace cardfan {

// The module whose pictures the Cardfan controls draw (compiled in by quillory_add_art).
inline sundrykit::ModuleInstance CardfanPictures() {
    return sundrykit::ModuleInstance{"cardfan"};
}

}  // namespace cardfan
