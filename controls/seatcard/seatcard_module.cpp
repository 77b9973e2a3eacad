/*
 * Registers the Seatcard server. A function-local static describes the library, its one creatable
 * control class with its factory, and the version-check object, and the server macro is built from
 * that description.
 */
#include "controls/seatcard/seatcard_ctl.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeSeatcard() {
    static const com::ComModule module{
        "Seatcard",
        LIBID_SEATCARDLib,
        {{CLSID_SeatcardCtl, "Seatcard.SeatcardCtl", "SeatcardCtl Class", true, 101,
          &com::CreateInstance<seatcard::SeatcardCtl>}},
        {CLSID_ScVerCheck, IID_IScVerCheck, "Seatcard.ScVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeSeatcard)
