/*
 * Registers the COM server's description: one creatable class, whose factory builds a CTable that
 * makes its window through window::MakeTableWindow, and a version-check class, built once in a
 * function-local static.
 */
#include "platform/com/com_module.h"
#include "tabula1/table/c_table.h"
#include "tabula1/window/make_table_window.h"

namespace {

HRESULT CreateTable(IUnknown* outer, const IID& iid, void** out) {
    CTable::Services services;
    services.make_window = &window::MakeTableWindow;
    return com::CreateInstance<CTable>(outer, iid, out, services);
}

const com::ComModule& DescribeTabula1() {
    static const com::ComModule module{
        "Tabula1",
        LIBID_TABULA1Lib,
        {{CLSID_Tabula2, "Tabula1.Tabula2", "Tabula2 Class", true, 101, &CreateTable, true, true}},
        {CLSID_TabulaVerCheck, IID_ITabulaVerCheck, "Tabula1.TabulaVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeTabula1)
