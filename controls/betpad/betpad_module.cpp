#include "controls/betpad/spade_box2.h"
#include "platform/com/com_module.h"

namespace {

// Describes the Betpad server once: its library id, the SpadeBox2 class with its program id and
// factory, and the version-check class.
const com::ComModule& DescribeBetpad() {
    static const com::ComModule module{
        "Betpad",
        LIBID_BETPADLib,
        {{CLSID_SpadeBox2, "Betpad.SpadeBox2", "SpadeBox2 Class", true, 101,
          &com::CreateInstance<betpad::SpadeBox2>}},
        {CLSID_SpadeBoxVerCheck, IID_ISpadeBoxVerCheck, "Betpad.SpadeBoxVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeBetpad)
