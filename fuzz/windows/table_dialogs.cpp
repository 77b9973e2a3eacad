// The table's dialogs fed what the table gives them: the money spades sheet its running scores,
// the options dialogs the names at the table, the director's tools a board number and what is
// typed, the legend and the teacher's question their room and board. The first byte chooses the
// dialog, the next values fill its record (fuzz/windows/field_stream.h), and the rest are clicks:
// each dialog is made and answered, and answers only what it offered. The dialogs are not drawn:
// drawing is Qt's own work and would make each input six times slower.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/qt_application.h"
#include "fuzz/support/scratch_home.h"
#include "fuzz/windows/field_stream.h"
#include "platform/bytes/utf8_text.h"
#include "tabula1/dialogs/models/director_dialogs.h"
#include "tabula1/dialogs/models/director_tools.h"
#include "tabula1/dialogs/models/legend_and_teacher.h"
#include "tabula1/dialogs/models/money_spades_sheet.h"
#include "tabula1/dialogs/models/money_spades_sheet_dialog.h"
#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/widgets/director_widgets.h"
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"
#include "tabula1/dialogs/widgets/money_dialog_widgets.h"
#include "tabula1/dialogs/widgets/options_widgets.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/options_role.h"
#include "testing/log_capture.h"

namespace {

using fuzzing::FieldSeed;
using fuzzing::FieldStream;

// The values are the first byte of each seed, so their order fixes what each seed opens. kDialogs
// counts the others, and the first byte modulo kDialogs picks one.
enum Dialog {
    kMoneySheet,
    kKibitzer,
    kPlayer,
    kHost,
    kDirector,
    kEject,
    kAdjust,
    kLegend,
    kDialogs
};

// The message names the rule that broke, and the abort makes the fuzzer keep the input as a crash.
void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "table dialog check failed: %s\n", what);
        std::abort();
    }
}

// A braced list is evaluated left to right, so the four names are read in seat order from the
// stream.
std::array<std::string, 4> Names(FieldStream& in) {
    return {in.Name(), in.Name(), in.Name(), in.Name()};
}

// One byte decides the choice's value, and its second member is always false.
dialogs::OptionChoice Choice(FieldStream& in) {
    return dialogs::OptionChoice{in.Flag(), false};
}

// The clicks of an options dialog: boxes, radio buttons and list rows, until one of OK, Cancel
// and Skip hand (OK when the input ends first). True when the dialog ended with OK or Skip hand.
bool Click(dialogs::OptionsWidget& dialog, FieldStream& in, int partner_only) {
    // Six boxes, indexed by the pick modulo 6.
    static constexpr int kBoxes[] = {
        dialogs::OptionsWidget::kLargeCards, dialogs::OptionsWidget::kBan,
        dialogs::OptionsWidget::kRemove,     dialogs::OptionsWidget::kProhibitChat,
        dialogs::OptionsWidget::kSounds,     dialogs::OptionsWidget::kPopups};
    static constexpr int kButtons[] = {dialogs::OptionsWidget::kOk, dialogs::OptionsWidget::kCancel,
                                       dialogs::OptionsWidget::kSkipHand};
    // Each action byte splits in two. The low two bits choose the kind: box, radio, list row or
    // button. The upper six bits, 0 to 63, are the pick. Byte 10 picks list row 2 and byte 11
    // picks kButtons[2], Skip hand, and these are bytes the seeds use.
    while (!in.empty()) {
        const uint8_t action = in.U8();
        const int pick = action >> 2;
        if (action % 4 == 0) {
            // A dialog without that box returns null, and the click is skipped.
            if (QCheckBox* box = dialog.box(kBoxes[pick % 6])) {
                box->click();
            }
        } else if (action % 4 == 1) {
            // An even pick clicks the caller's own radio and an odd one clicks Show all. The
            // kibitzer and director dialogs pass kShowAll, so both picks land on the same radio.
            if (QRadioButton* radio =
                    dialog.radio(pick % 2 == 0 ? partner_only : dialogs::OptionsWidget::kShowAll)) {
                radio->click();
            }
        } else if (action % 4 == 2) {
            QListWidget* list = dialog.list();
            // A list that is missing, disabled or empty is left alone; an empty one would make the
            // modulo divide by zero.
            if (list != nullptr && list->isEnabled() && list->count() > 0) {
                list->setCurrentRow(pick % list->count());
            }
        } else if (QAbstractButton* button = dialog.button(kButtons[pick % 3]);
                   button != nullptr && button->isEnabled()) {
            button->click();
            // The clicked button is compared with the Cancel button, so only Cancel gives false.
            return button != dialog.button(dialogs::OptionsWidget::kCancel);
        }
    }
    // The input ran out before any ending button, so the dialog is closed with OK.
    dialog.button(dialogs::OptionsWidget::kOk)->click();
    return true;
}

void RunMoneySheet(FieldStream& in) {
    dialogs::MoneySpadesScores scores;
    // The five scores are read in this order, and each takes four bytes.
    for (int* value : {&scores.ns_score, &scores.ew_score, &scores.ns_bags, &scores.ew_bags,
                       &scores.group_number}) {
        *value = in.I32();
    }
    // Any 32-bit value becomes the direction, so TextsOf also sees directions past the four seats.
    scores.my_direction = static_cast<Direction>(in.I32());
    const dialogs::Texts texts = dialogs::TextsOf(scores);
    // Both sides' totals must be there for any scores, including the INT32_MIN and INT32_MAX of
    // the second seed.
    Expect(!texts.north_south.total.empty() && !texts.east_west.total.empty(),
           "a sheet without totals");
    // The sheet is built and destroyed without being shown.
    const dialogs::MoneySpadesSheetWidget sheet(nullptr, scores);
}

void RunKibitzer(FieldStream& in) {
    dialogs::KibitzerOptions options;
    options.names = Names(in);
    options.sounds = Choice(in);
    options.large_cards = Choice(in);
    dialogs::KibitzerOptionsWidget dialog(nullptr, options);
    Click(dialog, in, dialogs::OptionsWidget::kShowAll);
    // The checks below read `options` after the clicks. Here the kibitz mode must be -1 or a value
    // from 1 to 5.
    Expect(options.kibitz_mode == -1 || (options.kibitz_mode >= 1 && options.kibitz_mode <= 5),
           "a kibitz mode the list does not offer");
}

// A forbidden choice opens unchecked and takes no click.
void ExpectForbiddenKept(bool forbidden, const dialogs::OptionChoice& choice, const char* what) {
    // The check passes when the choice was allowed, or when it stayed unchecked.
    Expect(!forbidden || !choice.value, what);
}

void RunPlayer(FieldStream& in) {
    dialogs::PlayerOptions options;
    // The spades flag comes before the names, as in the player seed, which writes U8(0) before
    // them.
    options.spades_form = in.Flag();
    options.names = Names(in);
    options.show_all_forbidden = in.Flag();
    options.ban_forbidden = in.Flag();
    options.show_all_hands = Choice(in);
    options.ban_kibitzers = Choice(in);
    options.sounds = Choice(in);
    options.large_cards = Choice(in);
    options.popups_disabled = Choice(in);
    dialogs::PlayerOptionsWidget dialog(nullptr, options);
    Click(dialog, in, dialogs::PlayerOptionsWidget::kPartnerOnly);
    ExpectForbiddenKept(options.show_all_forbidden, options.show_all_hands, "a forbidden show-all");
    ExpectForbiddenKept(options.ban_forbidden, options.ban_kibitzers, "a forbidden ban");
}

void RunHost(FieldStream& in) {
    // There are 0 to 7 kibitzers, each read as a name.
    std::vector<std::string> kibitzers(in.U8() % 8);
    for (std::string& kibitzer : kibitzers) {
        kibitzer = in.Name();
    }
    dialogs::HostOptions options;
    options.spades_form = in.Flag();
    const std::array<std::string, 4> players = Names(in);
    // The host's seat is one byte modulo 4.
    const auto host = static_cast<Direction>(in.U8() % 4);
    options.removable = table::HostRemovalEntries(kibitzers, players, host);
    options.show_all_forbidden = in.Flag();
    options.skip_hand_disabled = in.Flag();
    options.show_all_hands = Choice(in);
    options.sounds = Choice(in);
    options.prohibit_chat = Choice(in);
    options.ban_kibitzers = Choice(in);
    dialogs::HostOptionsWidget dialog(nullptr, options);
    Click(dialog, in, dialogs::HostOptionsWidget::kPartnerOnly);
    ExpectForbiddenKept(options.show_all_forbidden, options.show_all_hands, "a forbidden show-all");
    // Skip hand may be taken only when it was enabled and the dialog ended with OK.
    Expect(!options.skip_hand || (!options.skip_hand_disabled && options.ok),
           "a disabled skip hand taken");
    // A removal must match an offered entry in both direction and kibitzer, and must not be the
    // host's own seat.
    if (options.remove) {
        bool listed = false;
        for (const dialogs::RemovalEntry& entry : options.removable) {
            listed = listed || (entry.direction == options.remove->direction &&
                                entry.kibitzer == options.remove->kibitzer);
        }
        Expect(listed && options.remove->direction != host, "a removal the list did not offer");
    }
}

void RunDirector(FieldStream& in) {
    dialogs::DirectorOptions options;
    options.players = table::DirectorRemovalEntries(Names(in));
    options.show_all_hands = in.Flag();
    options.sounds = Choice(in);
    dialogs::DirectorOptionsWidget dialog(nullptr, options);
    Click(dialog, in, dialogs::OptionsWidget::kShowAll);
    // Whatever is clicked, the director's list must leave the eject direction at kNoSeat.
    Expect(options.eject_direction == engine::kNoSeat, "the director's list chose a seat");
}

void RunEject(FieldStream& in) {
    dialogs::EjectWidget dialog(nullptr);
    dialog.name_edit()->setText(QString::fromStdString(in.Name()));
    // The reason joins two names, so it can run past a single name's 255 bytes. The eject seed
    // gives 9 plus 250 characters.
    std::string reason = in.Name();
    reason += in.Name();
    dialog.reason_edit()->setPlainText(QString::fromStdString(reason));
    if (in.Flag()) {
        dialog.rejoin_box()->click();
    }
    dialog.ok_button()->click();
    const dialogs::EjectEntry& entry = dialog.entry();
    // The limits are counted in characters, not UTF-8 bytes.
    Expect(bytes::CharacterCount(entry.name) <= dialogs::EjectDialogModel::kNameCharacters &&
               bytes::CharacterCount(entry.reason) <= dialogs::EjectDialogModel::kReasonCharacters,
           "an eject entry longer than its fields");
}

void RunAdjust(FieldStream& in) {
    dialogs::AdjustScoreWidget dialog(nullptr, in.I32());
    for (QComboBox* list :
         {dialog.level(), dialog.strain(), dialog.declarer(), dialog.doubling(), dialog.tricks()}) {
        // Each of the five lists takes one byte, wrapped by its own count.
        list->setCurrentIndex(in.U8() % list->count());
    }
    dialog.reason_edit()->setPlainText(QString::fromStdString(in.Name()));
    dialog.ok_button()->click();
    const dialogs::ScoreAdjustment& adjustment = dialog.adjustment();
    Expect(adjustment.level >= 1 && adjustment.level <= 7 && adjustment.strain >= 1 &&
               adjustment.strain <= 5 && engine::IsDirection(adjustment.declarer) &&
               adjustment.doubling >= 6 && adjustment.doubling <= 8 && adjustment.tricks >= 0 &&
               adjustment.tricks <= 13,
           "an adjustment out of its lists");
    // Five raw rows follow, free of the lists' ranges. The seed gives 99, -1 and 14, and
    // ReadAdjustment must still return a level from 1 to 7 and tricks from 0 to 13.
    std::array<int32_t, 5> rows{};
    for (int32_t& row : rows) {
        row = in.I32();
    }
    const dialogs::ScoreAdjustment read =
        dialogs::ReadAdjustment(rows[0], rows[1], rows[2], rows[3], rows[4], "");
    Expect(read.level >= 1 && read.level <= 7 && read.tricks >= 0 && read.tricks <= 13,
           "rows out of the lists read as no list's value");
}

void RunLegendAndTeacher(FieldStream& in) {
    // Two flags choose the edition. The teacher then takes a 32-bit value and ReadBoardId a name,
    // and its result is dropped, so only a crash counts here.
    const bool spades = in.Flag();
    const bool tournament = in.Flag();
    const dialogs::LegendWidget legend(
        nullptr, engine::Edition::Of({.spades = spades, .tournament = tournament}));
    const dialogs::TeacherWidget teacher(nullptr, in.I32());
    dialogs::ReadBoardId(in.Name());
}

void Prepare() {
    // A static local runs the set-up once per process, before any widget is made.
    static const bool prepared = [] {
        fuzzing::UseScratchHome();
        fuzzing::EnsureQtApplication();
        fuzzing::SilenceQtMessages();
        return true;
    }();
    static_cast<void>(prepared);
}

}  // namespace

namespace fuzzing {

// The values of the dialogs' tests.
std::vector<Seed> Seeds() {
    // Four names, one empty and one holding a byte above 0x7f, which Name turns into a UTF-8
    // character of more than one byte.
    const auto names = [](FieldSeed seed) {
        return seed.Name("bob").Name("").Name("ann").Name("W\xe9ndy");
    };
    // Each seed writes its values in its Run's read order. The second money sheet stops after four
    // scores, so the group number and direction read zero.
    return {
        FieldSeed(kMoneySheet).I32(120).I32(95).I32(3).I32(7).I32(10).I32(South).seed(),
        FieldSeed(kMoneySheet).I32(INT32_MAX).I32(INT32_MIN).I32(INT32_MIN).I32(INT32_MAX).seed(),
        names(FieldSeed(kKibitzer)).U8(1).U8(0).U8(2 + 4 * 2).U8(3).seed(),
        names(FieldSeed(kPlayer).U8(0))
            .U8(1)
            .U8(0)
            .U8(1)
            .U8(1)
            .U8(1)
            .U8(0)
            .U8(0)
            .U8(1)
            .U8(0)
            .U8(3)
            .seed(),
        names(FieldSeed(kHost).U8(2).Name("kib1").Name("kib2").U8(0))
            .U8(0)
            .U8(0)
            .U8(1)
            .U8(0)
            .U8(1)
            .U8(0)
            .U8(4 * 2)
            .U8(2 + 4)
            .U8(3 + 4 * 2)
            .seed(),
        // The host at South removes North.
        names(FieldSeed(kHost).U8(0).U8(0))
            .U8(South)
            .U8(0)
            .U8(0)
            .U8(0)
            .U8(0)
            .U8(0)
            .U8(0)
            .U8(4 * 2)
            .U8(2)
            .U8(3)
            .seed(),
        names(FieldSeed(kDirector)).U8(1).U8(0).U8(4 * 2).U8(2).U8(3).seed(),
        FieldSeed(kEject).Name("bob").Name("slow play").Name(std::string(250, 'x')).U8(1).seed(),
        FieldSeed(kAdjust)
            .I32(12)
            .U8(3)
            .U8(4)
            .U8(1)
            .U8(2)
            .U8(9)
            .Name("claim")
            .I32(99)
            .I32(-1)
            .I32(2)
            .I32(3)
            .I32(14)
            .seed(),
        FieldSeed(kLegend).U8(0).U8(1).I32(4021).Name(" -17 ").seed(),
    };
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    testing_support::LogCapture capture;
    // The first byte chooses the dialog, and every later byte goes to that dialog's Run.
    FieldStream in({data, size});
    switch (in.U8() % kDialogs) {
        case kMoneySheet:
            RunMoneySheet(in);
            break;
        case kKibitzer:
            RunKibitzer(in);
            break;
        case kPlayer:
            RunPlayer(in);
            break;
        case kHost:
            RunHost(in);
            break;
        case kDirector:
            RunDirector(in);
            break;
        case kEject:
            RunEject(in);
            break;
        case kAdjust:
            RunAdjust(in);
            break;
        // The first byte modulo 8 gives at most kLegend, which is the only value left for the
        // default.
        default:
            RunLegendAndTeacher(in);
            break;
    }
    return 0;
}
