#pragma once

#include <string>

#include "tabula1/table/table_context.h"

class ConventionCardDialog;

namespace table {

// Convention cards at the table: the card dialog of the table window, made on first use and
// owned by the window; the cards the server sends, stored in it; the CC button's menu and the
// teacher's "Set Convention Card", which show a card in it; and our card sent to the table.
class ConventionPart {
  public:
    // The CC button's menu.
    static constexpr int kOurCardCommand = 118;
    static constexpr int kTheirCardCommand = 119;
    static constexpr int kSaycCardCommand = 126;
    static constexpr int kTwoOverOneCardCommand = 127;

    explicit ConventionPart(TableContext& table);

    void CreateConventionCardDlg();
    void SetConvention(std::string card, bool ours);
    void SetConventionTeacher(std::string card);
    void TeacherShowConventionCard();
    void OnConventionCardButton();
    // Sends our card (341 from a money room, 320 otherwise) and answers the request's result.
    unsigned long DistributeCC(const std::string& card_text);
    // The chat edit takes the focus unless the card dialog is shown.
    void FocusChatUnlessCardShown();
    void HideConventionCardDlg();

  private:
    ConventionCardDialog* ConventionCardDlg();

    TableContext& table_;
};

}  // namespace table
