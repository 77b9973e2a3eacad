/*
 * Describes the Tallyview module for the COM server: its type library, the two creatable classes
 * with their ProgIDs and factories, and its version-check class.
 */
#include "controls/tallyview/replay_x.h"
#include "controls/tallyview/result.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeTallyview() {
    // A function-local static is built on the first call and kept, so every call returns the same
    // description.
    static const com::ComModule module{
        "Tallyview",
        LIBID_TALLYVIEWLib,
        {{CLSID_Tallyview, "Tallyview.Result", "Result Class", true, 101,
          &com::CreateInstance<tallyview::Result>, true, true},
         {CLSID_ReplayX, "Tallyview.ReplayX", "ReplayX Class", true, 114,
          &com::CreateInstance<tallyview::ReplayX>, true, true}},
        {CLSID_TallyviewVerCheck, IID_ITallyviewVerCheck, "Tallyview.TallyviewVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeTallyview)
