#pragma once

#include <QFileDialog>

#include <filesystem>

namespace conventioncard {

// The open and save dialogs of card files, starting in a folder: card files first, then every
// file. The open dialog takes an existing file; the save dialog asks before it replaces one and
// adds ".cct" to a name typed without an extension.
class CardFileDialog : public QFileDialog {
  public:
    enum class Mode { kOpen, kSave };
    CardFileDialog(QWidget* owner, Mode mode, const std::filesystem::path& folder);

    // Runs the dialog: the file picked, empty when cancelled.
    std::filesystem::path Pick();
};

}  // namespace conventioncard
