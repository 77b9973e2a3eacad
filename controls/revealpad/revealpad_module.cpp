/*
 * Describes the Revealpad COM server once, on first call: its type library, the ShowCards2 class
 * with its creator, and the version-check entry, which the server macro exports.
 */
#include "controls/revealpad/show_cards2.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeRevealpad() {
    static const com::ComModule module{
        "Revealpad",
        LIBID_REVEALPADLib,
        {{CLSID_ShowCards2, "Revealpad.ShowCards2", "ShowCards2 Class", true, 101,
          &com::CreateInstance<revealpad::ShowCards2>}},
        {CLSID_ShowCardsVerCheck, IID_IShowCardsVerCheck, "Revealpad.ShowCardsVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeRevealpad)
