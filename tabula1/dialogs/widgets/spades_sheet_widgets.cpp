/*
 * Builds the spades board sheet and final sheet windows and runs each modally, one at a time, over
 * the table window. The board sheet lays out two groups of labelled values from the texts made out
 * of the sheet. It names each value label by its id and keeps it for Value. The final sheet shows
 * the winner and both sides' scores. Both close with a picture OK button that ends the dialog with
 * kOk, the same result the runner's End calls give an open one.
 */
#include "tabula1/dialogs/widgets/spades_sheet_widgets.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/models/spades_sheet_texts.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

constexpr int kBoardBackground = 230;
constexpr int kFinalBackground = 245;
constexpr int kSpadesSheetAnchor = 414;
constexpr int kSpadesOkPicture = 485;
constexpr int kSpadesOkPressed = 484;

QGroupBox* Group(QWidget* parent, const char* title, QRect place) {
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    group->setGeometry(place);
    return group;
}

// One side's group of the board sheet: its two players' columns and the total.
struct SideColumns {
    const char* title;
    const char* first;
    const char* second;
    // The value statics by row (Bid, Made, Bonus, Penalty, Score) and column (first, second,
    // total); 0 where the row has no value in that column.
    int ids[5][3];
};

constexpr const char* kRows[5] = {"Bid", "Made", "Bonus", "Penalty", "Score"};
constexpr SideColumns kSpadesNorthSouth{
    "North-South",
    "North",
    "South",
    {{458, 462, 464}, {459, 463, 465}, {0, 0, 466}, {0, 0, 474}, {0, 0, 467}}};
constexpr SideColumns kSpadesEastWest{
    "East-West",
    "East",
    "West",
    {{460, 468, 470}, {461, 469, 471}, {0, 0, 472}, {0, 0, 475}, {0, 0, 473}}};

// Dialog units of the board sheet's groups.
constexpr int kGroupX = 6;
constexpr int kGroupWidth = 151;
constexpr int kGroupHeight = 98;
constexpr int kLabelX = 14;
constexpr int kColumnX[3] = {54, 88, 122};
constexpr int kSpadesColumnWidth = 28;
constexpr int kRowStep = 14;

}  // namespace

SpadesScoringWidget::SpadesScoringWidget(QWidget* table_window, const SpadesBoardSheet& sheet)
    : DialogLook(kBoardBackground, table_window) {
    setObjectName(QStringLiteral("680"));
    SetTemplateSize(DialogUnits::Size(163, 238));
    const dialogs::BoardTexts texts = dialogs::BoardTextsOf(sheet);
    SetCaption(texts.caption);
    SetParentWnd(table_window, kSpadesSheetAnchor);
    // Every nonzero id in the two side tables has an entry here, so values.at finds each one. The
    // bets and made arrays run North, South, East, West: 458 and 462 are North and South in the
    // first table, and 460 and 468 are East and West in the second.
    const std::map<int, std::string> values = {
        {458, texts.bets[0]},    {462, texts.bets[1]},  {460, texts.bets[2]},
        {468, texts.bets[3]},    {459, texts.made[0]},  {463, texts.made[1]},
        {461, texts.made[2]},    {469, texts.made[3]},  {464, texts.ns_bet},
        {470, texts.ew_bet},     {465, texts.ns_made},  {471, texts.ew_made},
        {466, texts.ns_bonus},   {472, texts.ew_bonus}, {474, texts.ns_penalty},
        {475, texts.ew_penalty}, {467, texts.ns_score}, {473, texts.ew_score}};
    // The groups stack from 20 with a 4-unit gap. The first spans 20 to 118, and the second starts
    // at 122.
    int top = 20;
    for (const SideColumns* side : {&kSpadesNorthSouth, &kSpadesEastWest}) {
        Group(client(), side->title, DialogUnits::Rect(kGroupX, top, kGroupWidth, kGroupHeight));
        const char* headings[3] = {side->first, side->second, "Total"};
        for (int column = 0; column < 3; ++column) {
            PlainLabel(client(), headings[column],
                       DialogUnits::Rect(kColumnX[column], top + 12, kSpadesColumnWidth, 10),
                       Qt::AlignCenter);
        }
        for (int row = 0; row < 5; ++row) {
            // Rows follow the headings. In the first group the headings sit at 32 and the five
            // rows at 46, 60, 74, 88 and 102.
            const int y = top + 26 + kRowStep * row;
            PlainLabel(client(), kRows[row], DialogUnits::Rect(kLabelX, y, 38, 10));
            for (int column = 0; column < 3; ++column) {
                const int id = side->ids[row][column];
                // Bonus, Penalty and Score exist only as totals, so their player columns get no
                // label.
                if (id == 0) {
                    continue;
                }
                QLabel* value =
                    PlainLabel(client(), QString::fromStdString(values.at(id)),
                               DialogUnits::Rect(kColumnX[column], y, kSpadesColumnWidth, 10),
                               Qt::AlignCenter);
                value->setObjectName(QString::number(id));
                // Each label is kept by id for Value, which returns null for any id not made here.
                values_[id] = value;
            }
        }
        top += kGroupHeight + 4;
    }
    // A click on the picture button ends the modal loop with kOk. Focus starts on this button.
    ok_ = AddPictureButton(kOk, kSpadesOkPicture, kSpadesOkPressed, DialogUnits::X(67),
                           DialogUnits::Y(219));
    OnCommand(kOk, [this] { done(kOk); });
    ok_->setFocus();
}

QLabel* SpadesScoringWidget::Value(int id) const {
    const auto found = values_.find(id);
    return found != values_.end() ? found->second : nullptr;
}

SpadesFinalWidget::SpadesFinalWidget(QWidget* table_window, int north_south, int east_west)
    : DialogLook(kFinalBackground, table_window) {
    setObjectName(QStringLiteral("682"));
    SetTemplateSize(DialogUnits::Size(175, 94));
    SetCaption("GAME OVER");
    SetParentWnd(table_window, kSpadesSheetAnchor);
    PlainLabel(client(), "The winner : ", DialogUnits::Rect(10, 20, 50, 10));
    // Winner picks the text from both scores, and the same two scores are shown below as plain
    // integers.
    winner_ = PlainLabel(client(), QString::fromStdString(dialogs::Winner(north_south, east_west)),
                         DialogUnits::Rect(60, 20, 100, 10));
    winner_->setObjectName(QStringLiteral("479"));
    PlainLabel(client(), "Final score : ", DialogUnits::Rect(10, 36, 60, 10));
    auto* underline = new QFrame(client());
    underline->setFrameShape(QFrame::HLine);
    underline->setGeometry(DialogUnits::Rect(10, 46, 50, 2));
    PlainLabel(client(), "North-South - ", DialogUnits::Rect(16, 52, 56, 10));
    north_south_ =
        PlainLabel(client(), QString::number(north_south), DialogUnits::Rect(72, 52, 34, 10));
    north_south_->setObjectName(QStringLiteral("486"));
    PlainLabel(client(), "East-West - ", DialogUnits::Rect(16, 66, 56, 10));
    east_west_ =
        PlainLabel(client(), QString::number(east_west), DialogUnits::Rect(72, 66, 34, 10));
    east_west_->setObjectName(QStringLiteral("487"));
    // An untitled group box is drawn as a frame around the OK button, which sits inside it at 129,
    // 53.
    auto* group = new QGroupBox(client());
    group->setGeometry(DialogUnits::Rect(120, 40, 46, 42));
    ok_ = AddPictureButton(kOk, kSpadesOkPicture, kSpadesOkPressed, DialogUnits::X(129),
                           DialogUnits::Y(53));
    OnCommand(kOk, [this] { done(kOk); });
    ok_->setFocus();
}

int SpadesSheetsRunner::RunBoardSheet(const SpadesBoardSheet& sheet) {
    // Returns -1 without showing a sheet while one is already open, and also when the sheet is
    // deleted while it runs. Otherwise it returns exec's result, which is kOk when OK or
    // EndBoardSheet ended it.
    return RunOneModal(
        board_, -1, [&] { return new SpadesScoringWidget(table_, sheet); },
        [](SpadesScoringWidget&, int result) { return result; });
}

void SpadesSheetsRunner::EndBoardSheet() {
    // Ends the open board sheet with kOk, the same result a click on OK gives. With none open,
    // nothing happens.
    if (board_ != nullptr) {
        board_->done(SpadesScoringWidget::kOk);
    }
}

int SpadesSheetsRunner::RunFinalSheet(int north_south, int east_west) {
    // The final sheet follows the same one-at-a-time rule as the board sheet, with final_ holding
    // the open one.
    return RunOneModal(
        final_, -1, [&] { return new SpadesFinalWidget(table_, north_south, east_west); },
        [](SpadesFinalWidget&, int result) { return result; });
}

void SpadesSheetsRunner::EndFinalSheet() {
    if (final_ != nullptr) {
        final_->done(SpadesFinalWidget::kOk);
    }
}

}  // namespace dialogs
