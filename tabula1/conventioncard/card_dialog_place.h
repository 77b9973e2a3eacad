#pragma once

#include <filesystem>

#include <QPointer>

#include "tabula1/conventioncard/card_dialog_widget.h"
#include "tabula1/conventioncard/convention_card_dialog.h"

namespace conventioncard {

// The table window's place for its card dialog: the dialog is made on first use as a window
// owned by `owner` and reporting to `table`, reads the blank card from `module_folder` and keeps
// "myCC.cct" in `data_folder` ("" when refused). It ends with its owner.
class CardDialogPlace : public ConventionCardDialogs {
  public:
    CardDialogPlace(QWidget* owner, CardTable& table, std::filesystem::path module_folder,
                    std::filesystem::path data_folder);

    ConventionCardDialog* Dialog() override;
    ConventionCardDialog* Create() override;

  private:
    QPointer<QWidget> owner_;
    CardTable& table_;
    std::filesystem::path module_folder_;
    std::filesystem::path data_folder_;
    QPointer<CardDialogWidget> dialog_;
};

// The folder of the module file that holds the card dialog, where "empty.cct" is delivered.
std::filesystem::path ModuleFolder();

}  // namespace conventioncard
