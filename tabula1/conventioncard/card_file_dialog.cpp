/*
 * Wraps QFileDialog for opening or saving card files. The constructor fixes the mode, title,
 * filters and suffix, and Pick runs the dialog modally and returns one path.
 */
#include "tabula1/conventioncard/card_file_dialog.h"

#include "tabula1/conventioncard/card_dialog_model.h"

namespace conventioncard {

CardFileDialog::CardFileDialog(QWidget* owner, Mode mode, const std::filesystem::path& folder)
    : QFileDialog(owner, mode == Mode::kOpen ? kOpenDialogTitle : kSaveDialogTitle,
                  QString::fromStdString(folder.string())) {
    // "*.*" would leave out the names without a dot.
    setNameFilters({"Convention card files (*.cct)", "All Files (*)"});
    // ExistingFile makes the open dialog refuse names that do not exist.
    if (mode == Mode::kOpen) {
        setFileMode(QFileDialog::ExistingFile);
    } else {
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix("cct");
    }
}

std::filesystem::path CardFileDialog::Pick() {
    // Cancelling, or accepting with no selection, gives an empty path.
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) {
        return {};
    }
    return selectedFiles().front().toStdString();
}

}  // namespace conventioncard
