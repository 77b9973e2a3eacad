/*
 * Makes the table window's card dialog on first use, and finds the folder of the module that holds
 * this code.
 */
#include "tabula1/conventioncard/card_dialog_place.h"

#include <dlfcn.h>

#include <system_error>

namespace conventioncard {

namespace {

// An address inside the module.
const char kAnchor = 0;

}  // namespace

CardDialogPlace::CardDialogPlace(QWidget* owner, CardTable& table,
                                 std::filesystem::path module_folder,
                                 std::filesystem::path data_folder)
    : owner_(owner),
      table_(table),
      module_folder_(std::move(module_folder)),
      data_folder_(std::move(data_folder)) {}

ConventionCardDialog* CardDialogPlace::Dialog() {
    return dialog_.data();
}

ConventionCardDialog* CardDialogPlace::Create() {
    // The QPointer turns null once the dialog is deleted, so a later Create makes a new one; with
    // the owner gone it returns null.
    if (dialog_.isNull() && !owner_.isNull()) {
        dialog_ = new CardDialogWidget(module_folder_, data_folder_, owner_);
        dialog_->SetTable(&table_);
    }
    return dialog_.data();
}

std::filesystem::path ModuleFolder() {
    Dl_info info{};
    // dladdr on kAnchor's address names the module file it sits in; a failure or a missing name
    // gives an empty path.
    if (dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::filesystem::path() : file.parent_path();
}

}  // namespace conventioncard
