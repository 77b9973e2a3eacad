/*
 * Describes the Auctrail COM server once, in a function-local static: its type library, one
 * creatable class built by com::CreateInstance, and a version-check class.
 */
#include "controls/auctrail/auctrail.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeAuctrail() {
    static const com::ComModule module{
        "Auctrail",
        LIBID_AUCTRAILLib,
        {{CLSID_Auctrail, "Auctrail.Auctrail", "Auctrail Class", true, 101,
          &com::CreateInstance<auctrail::Auctrail>}},
        {CLSID_AuctrailVerCheck, IID_IAuctrailVerCheck, "Auctrail.AuctrailVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeAuctrail)
