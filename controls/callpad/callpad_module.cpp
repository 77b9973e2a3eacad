/*
 * Describes the Callpad COM server: its type library, the two creatable classes with their program
 * ids and factories, and the version-check class.
 */
#include "controls/callpad/board_x.h"
#include "controls/callpad/callpad2.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeCallpad() {
    // Built on the first call and kept afterwards, so every call returns the same description.
    static const com::ComModule module{
        "Callpad",
        LIBID_CALLPADLib,
        {{CLSID_Callpad2, "Callpad.Callpad2", "Callpad2 Class", true, 101,
          &com::CreateInstance<callpad::Callpad2>},
         {CLSID_BoardX, "Callpad.BoardX", "BoardX Class", true, 104,
          &com::CreateInstance<callpad::BoardX>}},
        {CLSID_CallpadVerCheck, IID_ICallpadVerCheck, "Callpad.CallpadVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeCallpad)
