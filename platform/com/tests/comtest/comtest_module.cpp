/*
 * Describes the Comtest module for QUILLORY_COM_SERVER. DescribeComtest builds the description
 * once, as a function-local static, and returns that same object on every call. The description
 * lists the Pinger class and the version-check ids.
 */
#include "platform/com/com_module.h"
#include "platform/com/tests/comtest/comtest_ids.h"
#include "platform/com/tests/comtest/pinger.h"

namespace {

const com::ComModule& DescribeComtest() {
    static const com::ComModule module{
        "Comtest",
        comtest::kTypeLibrary,
        {{comtest::CLSID_Pinger, "Comtest.Pinger", "Pinger Class", true, 103,
          &com::CreateInstance<comtest::Pinger>, true, true}},
        {comtest::CLSID_ComtestVerCheck, comtest::IID_IComtestVerCheck, "Comtest.ComtestVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeComtest)
