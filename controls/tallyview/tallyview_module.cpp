#include "controls/tallyview/result.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeTallyview() {
    static const com::ComModule module{
        "Tallyview",
        LIBID_TALLYVIEWLib,
        {{CLSID_Tallyview, "Tallyview.Result", "Result Class", true, 101,
          &com::CreateInstance<tallyview::Result>}},
        {CLSID_TallyviewVerCheck, IID_ITallyviewVerCheck, "Tallyview.TallyviewVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeTallyview)
