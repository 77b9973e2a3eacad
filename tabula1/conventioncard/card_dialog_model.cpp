/*
 * Keeps the card dialog's state without its window: the card on the pages, both sides' stored
 * texts, the tab, the caption and the button states. Commands ask through a CardDialogUser, read
 * and write card files, and turn save failures into notices. Save, SaveMyCC and SetCC clear the
 * reminder that Close would otherwise give once.
 */
#include "tabula1/conventioncard/card_dialog_model.h"

#include <system_error>

#include "tabula1/conventioncard/card_file.h"

namespace conventioncard {

namespace {

constexpr const char* kTabCaptions[kTabCount] = {
    "General Approach", "Opening Bids", "Competitive Bidding", "Slam Bidding and Carding", "Notes"};

constexpr char kSaveOpenError[] = "Error saving Convention Card to file. Try other name of file";
constexpr char kSaveWriteError[] = "Saving Convention Card to file error. Try other name of file";
constexpr char kNoHomeFolder[] = "Your home folder is not known, so \"myCC.cct\" cannot be saved";

}  // namespace

// The tab must be from 0 to kTabCount - 1, since it indexes the table directly.
const char* TabCaption(int tab) {
    return kTabCaptions[tab];
}

// Maps five tabs to six pages: tabs 0 to 2 show the page of their own number, tab 3 shows pages 3
// and 4 together, and tab 4 shows page 5.
std::vector<int> PagesOfTab(int tab) {
    switch (tab) {
        case 3:
            return {3, 4};
        case 4:
            return {5};
        default:
            return {tab};
    }
}

CardDialogModel::CardDialogModel(std::filesystem::path module_folder,
                                 std::filesystem::path data_folder)
    : module_folder_(std::move(module_folder)), data_folder_(std::move(data_folder)) {}

void CardDialogModel::SetCardText(const ConventionCardText& card_text, bool ours) {
    (ours ? ours_ : theirs_) = card_text;
}

void CardDialogModel::SetBothCardTexts(const ConventionCardText& card_text) {
    ours_ = card_text;
    theirs_ = card_text;
}

void CardDialogModel::ShowCard(bool ours, bool seat_captions, bool money_room, bool partner_robot) {
    tab_ = 0;
    showing_ours_ = ours;
    bool editable = false;
    if (ours) {
        // Only our own card, outside seat captions and the money room, may be edited; for example,
        // ours with money_room true leaves every card button off.
        editable = !seat_captions && !money_room;
        caption_ = seat_captions ? "NS convention card" : "Our convention card";
        if (IsReadableCardText(ours_)) {
            card_.ParseCard(ours_);
        } else {
            ReadBlankCard();
        }
    } else {
        caption_ = seat_captions ? "EW convention card" : "Opponent convention card";
        if (IsReadableCardText(theirs_)) {
            card_.ParseCard(theirs_);
        } else {
            // Unlike ours, an unreadable opponents' card is cleared rather than replaced by the
            // blank card.
            card_.ClearCard();
        }
    }
    // A robot partner also turns the buttons off, even on an editable card.
    card_buttons_enabled_ = editable && !partner_robot;
    set_cc_enabled_ = card_buttons_enabled_;
}

void CardDialogModel::Load(CardDialogUser& user) {
    MakeDataFolder();
    const std::filesystem::path file = user.PickOpenFile(data_folder_);
    if (!file.empty()) {
        ReadCardFile(file);
    }
}

void CardDialogModel::Save(CardDialogUser& user) {
    // Cleared before the dialog opens, so even a cancelled save ends the reminder.
    remind_on_close_ = false;
    MakeDataFolder();
    const std::filesystem::path file = PickWritableFile(user);
    if (!file.empty()) {
        WriteCardFile(user, file);
    }
}

std::filesystem::path CardDialogModel::PickWritableFile(CardDialogUser& user) const {
    std::filesystem::path file = user.PickSaveFile(data_folder_);
    while (!file.empty() && IsReadOnlyFile(file)) {
        user.Tell("\"" + file.filename().string() + "\" is read-only. Choose another name.",
                  kSaveDialogTitle);
        // Asks again in the refused file's folder until it gets a writable file or a cancel.
        file = user.PickSaveFile(file.parent_path());
    }
    return file;
}

void CardDialogModel::LoadMyCC(CardDialogUser& user) {
    const std::filesystem::path file = MyCardPath();
    const LoadedCard loaded = file.empty() ? LoadedCard{} : LoadCardFile(file);
    // Only a file that cannot be opened is told; other failures leave the pages as they are.
    if (loaded.result == LoadResult::CannotOpen) {
        user.Tell("You have no saved file \"myCC.cct\"", kCardCaption);
    } else if (loaded.result == LoadResult::Read) {
        card_.ParseCard(loaded.card_text);
    }
}

void CardDialogModel::SaveMyCC(CardDialogUser& user) {
    remind_on_close_ = false;
    const std::filesystem::path file = MyCardPath();
    if (file.empty()) {
        user.Tell(kNoHomeFolder, kProgramCaption);
        return;
    }
    std::error_code error;
    // If the check itself fails, exists returns false and the file is written without asking.
    if (std::filesystem::exists(file, error) &&
        !user.AskYesNo("Do you really want to replace your previous CC ?", kCardCaption)) {
        return;
    }
    MakeDataFolder();
    WriteCardFile(user, file);
}

void CardDialogModel::SetCC(CardTable& table) {
    remind_on_close_ = false;
    table.DistributeCC(card_.GetCardText());
}

bool CardDialogModel::Close(CardDialogUser& user) {
    if (showing_ours_ && remind_on_close_) {
        remind_on_close_ = false;
        // The reminder is given once: answering yes keeps the dialog open, and the next Close
        // hides it.
        if (user.AskYesNo("Do you want to set or save CC", kCardCaption)) {
            user.Tell("To set CC click \"Set CC\"\nTo save CC click \"Save\"", kCardCaption);
            return false;
        }
    }
    return true;
}

std::filesystem::path CardDialogModel::MyCardPath() const {
    if (data_folder_.empty()) {
        return {};
    }
    return data_folder_ / kMyCardFile;
}

void CardDialogModel::MakeDataFolder() const {
    std::error_code error;
    if (!data_folder_.empty()) {
        // Failures are ignored; the error code only keeps the call from throwing.
        std::filesystem::create_directories(data_folder_, error);
    }
}

void CardDialogModel::ReadBlankCard() {
    ReadCardFile(BlankCardPath());
}

void CardDialogModel::ReadCardFile(const std::filesystem::path& file) {
    const LoadedCard loaded = LoadCardFile(file);
    // A failed read leaves the card on the pages unchanged.
    if (loaded.result == LoadResult::Read) {
        card_.ParseCard(loaded.card_text);
    }
}

void CardDialogModel::WriteCardFile(CardDialogUser& user, const std::filesystem::path& file) {
    switch (SaveCardFile(file, card_.GetCardText())) {
        case SaveResult::Saved:
            break;
        case SaveResult::CannotOpen:
            user.Tell(kSaveOpenError, kProgramCaption);
            break;
        case SaveResult::WriteFailed:
            user.Tell(kSaveWriteError, kProgramCaption);
            break;
    }
}

}  // namespace conventioncard
