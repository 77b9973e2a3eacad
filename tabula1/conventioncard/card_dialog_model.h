#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tabula1/conventioncard/convention_card.h"
#include "tabula1/conventioncard/convention_card_dialog.h"

namespace conventioncard {

// What the card dialog asks of the person: questions, notices and the file dialogs. The window
// answers with message boxes and file dialogs; tests answer from a script.
class CardDialogUser {
  public:
    virtual ~CardDialogUser() = default;
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    virtual void Tell(const std::string& text, const std::string& caption) = 0;
    // The file picked in the open or save dialog, starting in `folder`; empty when cancelled.
    virtual std::filesystem::path PickOpenFile(const std::filesystem::path& folder) = 0;
    virtual std::filesystem::path PickSaveFile(const std::filesystem::path& folder) = 0;
};

inline constexpr char kCardCaption[] = "Convention Card";
inline constexpr char kProgramCaption[] = "Quillory";
inline constexpr char kOpenDialogTitle[] = "Open Convention Card";
inline constexpr char kSaveDialogTitle[] = "Save Convention Card";
inline constexpr char kBlankCardFile[] = "empty.cct";
inline constexpr char kMyCardFile[] = "myCC.cct";

// Tabs of the dialog: captions, and the pages each shows.
inline constexpr int kTabCount = 5;
const char* TabCaption(int tab);
std::vector<int> PagesOfTab(int tab);

// The convention card dialog without its window: the card shown on the six pages, our card and
// the opponents' as stored texts, which buttons may be used, and the commands of its buttons.
class CardDialogModel {
  public:
    // `module_folder` holds the blank card; `data_folder` (the user's, "" when refused) holds
    // "myCC.cct" and is where the file dialogs start.
    CardDialogModel(std::filesystem::path module_folder, std::filesystem::path data_folder);

    ConventionCard& card() { return card_; }
    const ConventionCard& card() const { return card_; }

    // The window was made: read the blank card.
    void Created() { ReadBlankCard(); }

    // Stores a received card as ours or the opponents'; the pages do not change.
    void SetCardText(const ConventionCardText& card_text, bool ours);
    // Stores a teacher's card as both.
    void SetBothCardTexts(const ConventionCardText& card_text);
    // Prepares the dialog for one card: tab 0, the caption, the pages from the stored text (our
    // card falls back to the blank card, the opponents' to cleared pages) and the buttons.
    void ShowCard(bool ours, bool seat_captions, bool money_room, bool partner_robot);

    void SelectTab(int tab) { tab_ = tab; }
    int tab() const { return tab_; }
    const std::string& caption() const { return caption_; }
    // "New", "Load", "Set CC", "Load My CC" and "Save My CC" share one state.
    bool CardButtonsEnabled() const { return card_buttons_enabled_; }
    bool SetCCEnabled() const { return set_cc_enabled_; }
    const ConventionCardText& OurCardText() const { return ours_; }
    const ConventionCardText& TheirCardText() const { return theirs_; }

    void New() { ReadBlankCard(); }
    void Load(CardDialogUser& user);
    void Save(CardDialogUser& user);
    void LoadMyCC(CardDialogUser& user);
    void SaveMyCC(CardDialogUser& user);
    void SetCC(CardTable& table);
    // True when the dialog is to be hidden (the caller then gives the focus to the chat input).
    bool Close(CardDialogUser& user);

    std::filesystem::path BlankCardPath() const { return module_folder_ / kBlankCardFile; }
    // "" when the data folder is refused.
    std::filesystem::path MyCardPath() const;

  private:
    // The file picked in the save dialog that is not read-only; empty when cancelled.
    std::filesystem::path PickWritableFile(CardDialogUser& user) const;
    // The file dialogs and "myCC.cct" need the data folder to exist.
    void MakeDataFolder() const;
    void ReadBlankCard();
    void ReadCardFile(const std::filesystem::path& file);
    void WriteCardFile(CardDialogUser& user, const std::filesystem::path& file);

    std::filesystem::path module_folder_;
    std::filesystem::path data_folder_;
    ConventionCard card_;
    ConventionCardText ours_;
    ConventionCardText theirs_;
    std::string caption_;
    int tab_ = 0;
    bool showing_ours_ = true;
    bool remind_on_close_ = true;
    bool card_buttons_enabled_ = true;
    bool set_cc_enabled_ = false;
};

}  // namespace conventioncard
