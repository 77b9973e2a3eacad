/*
 * Builds the two hearts score sheets on DialogLook, one per board and one for the game's end, and
 * the runner that shows and ends them. Each sheet sets its template size and caption, puts a group
 * box frame behind its contents, lays one label per seat in rows under numeric ids and adds a
 * centred OK picture button that ends it with 1. Only then is it anchored to the table window. The
 * runner passes -1 and returns the dialog's result unchanged, and EndBoardSheet or EndFinalSheet
 * close the open sheet from outside when there is one.
 */
#include "tabula1/dialogs/widgets/hearts_sheet_widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/models/hearts_sheet_texts.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

// Picture and anchor ids handed to DialogLook for the background, the OK button's two states and
// the table window's anchor.
constexpr int kHeartsBackground = 245;
constexpr int kHeartsAnchor = 414;
constexpr int kOkNormal = 485;
constexpr int kHeartsOkPressed = 484;
// The OK picture's size in dialog units.
constexpr int kOkWidth = 28;
constexpr int kOkHeight = 16;

// An id of 0 leaves the label unnamed; the seat-name labels use it.
QLabel* HeartsStatic(QWidget* parent, const std::string& text, QRect place, int id,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = PlainLabel(parent, QString::fromStdString(text), place, alignment);
    if (id != 0) {
        label->setObjectName(QString::number(id));
    }
    return label;
}

void Frame(QWidget* parent, QRect place) {
    auto* frame = new QGroupBox(parent);
    frame->setGeometry(place);
    // lower() keeps the frame beneath the labels drawn over it.
    frame->lower();
}

// OK centred across the sheet at `y` dialog units; it ends the sheet with IDOK.
QAbstractButton* OkButton(DialogLook& sheet, int template_width, int y) {
    // The x position is (template_width - 28) / 2 units, for example (147 - 28) / 2 = 59 on the
    // board sheet and (177 - 28) / 2 = 74 on the final sheet.
    QAbstractButton* ok = sheet.AddPictureButton(
        1, kOkNormal, kHeartsOkPressed, DialogUnits::X((template_width - kOkWidth) / 2),
        DialogUnits::Y(y), DialogUnits::X(kOkWidth), DialogUnits::Y(kOkHeight));
    // Command 1 ends the sheet with 1, which is kOk.
    sheet.OnCommand(1, [&sheet] { sheet.done(1); });
    ok->setFocus();
    return ok;
}

}  // namespace

HeartsScoringWidget::HeartsScoringWidget(QWidget* table, int board_number,
                                         const std::array<int, 4>& points)
    : DialogLook(kHeartsBackground, table) {
    setObjectName(QStringLiteral("723"));
    SetTemplateSize(DialogUnits::Size(147, 118));
    SetCaption(dialogs::BoardCaption(board_number));
    Frame(client(), DialogUnits::Rect(10, 16, 127, 74));
    const std::array<std::string, 4> texts = dialogs::ScoreTexts(points);
    constexpr int kIds[4] = {516, 517, 518, 519};
    for (size_t seat = 0; seat < texts.size(); ++seat) {
        // Rows are 15 units apart: 27, 42, 57 and 72 for North to West.
        const int y = 27 + 15 * static_cast<int>(seat);
        HeartsStatic(client(), dialogs::kNames[seat], DialogUnits::Rect(30, y, 44, 11), 0);
        scores_[seat] = HeartsStatic(client(), texts[seat], DialogUnits::Rect(80, y, 36, 11),
                                     kIds[seat], Qt::AlignCenter);
    }
    ok_ = OkButton(*this, 147, 96);
    SetParentWnd(table, kHeartsAnchor);
}

HeartsFinalWidget::HeartsFinalWidget(QWidget* table, const std::array<int, 4>& totals)
    : DialogLook(kHeartsBackground, table) {
    setObjectName(QStringLiteral("727"));
    SetTemplateSize(DialogUnits::Size(177, 166));
    SetCaption(dialogs::kFinalCaption);
    Frame(client(), DialogUnits::Rect(8, 16, 161, 146));
    // Room for three lines: four winners at this size take them. The line's "&&" shows as one
    // "&", as a static text draws it.
    winner_ = HeartsStatic(client(), "", DialogUnits::Rect(12, 19, 153, 46), 479, Qt::AlignCenter);
    // A doubled ampersand in the winner line becomes one, because a QLabel shows the text as it
    // is.
    winner_->setText(QString::fromStdString(dialogs::WinnerLine(totals))
                         .replace(QStringLiteral("&&"), QStringLiteral("&")));
    winner_->setFont(winner_font_.GetFont());
    winner_->setWordWrap(true);
    HeartsStatic(client(), dialogs::kFinalScore, DialogUnits::Rect(12, 66, 153, 12), 523,
                 Qt::AlignCenter)
        ->setFont(line_font_.GetFont());
    HeartsStatic(client(), dialogs::kUnderline, DialogUnits::Rect(12, 71, 153, 12), 524,
                 Qt::AlignCenter)
        ->setFont(line_font_.GetFont());
    const std::array<std::string, 4> texts = dialogs::ScoreTexts(totals);
    constexpr int kIds[4] = {521, 488, 489, 490};
    for (size_t seat = 0; seat < texts.size(); ++seat) {
        // Rows are 12 units apart: 88, 100, 112 and 124.
        const int y = 88 + 12 * static_cast<int>(seat);
        HeartsStatic(client(), dialogs::kFinalLabels[seat], DialogUnits::Rect(48, y, 40, 11), 0);
        totals_[seat] = HeartsStatic(client(), texts[seat], DialogUnits::Rect(90, y, 36, 11),
                                     kIds[seat], Qt::AlignRight | Qt::AlignVCenter);
    }
    ok_ = OkButton(*this, 177, 141);
    SetParentWnd(table, kHeartsAnchor);
}

int HeartsSheetRunner::RunBoardSheet(int board_number, const std::array<int, 4>& points) {
    // The reader returns the raw result, so the caller sees 1 for OK or whatever EndBoardSheet
    // passed.
    return RunOneModal(
        board_, -1, [&] { return new HeartsScoringWidget(table_, board_number, points); },
        [](HeartsScoringWidget&, int result) { return result; });
}

int HeartsSheetRunner::RunFinalSheet(const std::array<int, 4>& totals) {
    return RunOneModal(
        final_, -1, [&] { return new HeartsFinalWidget(table_, totals); },
        [](HeartsFinalWidget&, int result) { return result; });
}

void HeartsSheetRunner::EndBoardSheet(int result) {
    // board_ is a QPointer, so it is null when no board sheet is open or the sheet was destroyed,
    // and then nothing happens.
    if (board_ != nullptr) {
        board_->done(result);
    }
}

void HeartsSheetRunner::EndFinalSheet(int result) {
    if (final_ != nullptr) {
        final_->done(result);
    }
}

}  // namespace dialogs
