// The Cardfan module: the hand control, the trick-card control and the version-check object.
#include "controls/cardfan/card_x.h"
#include "controls/cardfan/cardfan.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "platform/com/com_module.h"

namespace {

// Built once, on the first call, as a function-local static, and handed out by reference.
const com::ComModule& DescribeCardfan() {
    // Names each creatable class with its CLSID and ProgID, and makes it through
    // com::CreateInstance; the version-check object is listed apart, with its interface.
    static const com::ComModule module{
        "Cardfan",
        LIBID_CARDFANLib,
        {
            {CLSID_Cardfan, "Cardfan1.Hand", "Hand Class", true, 101,
             &com::CreateInstance<cardfan::Cardfan>},
            {CLSID_CardX, "Cardfan.CardX", "CardX Class", true, 103,
             &com::CreateInstance<cardfan::CardX>},
        },
        {CLSID_CardfanVerCheck, IID_ICardfanVerCheck, "Cardfan.CardfanVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeCardfan)
