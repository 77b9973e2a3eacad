#pragma once

#include "tabula1/table/auction_part.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/options_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_context.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"
#include "tabula1/table/video_part.h"

namespace table {

// The topic parts of a table in their layers, lowest first (`part_layers.txt`): each is given
// the table's context and the parts below it. What happens in a lower part reaches the parts
// above that react to it through its listener, to which they are added here; the deal start
// (`deal_start.h`) and the main work timer (`main_work_timer.h`) take the parts' steps in their
// written order. The table control and the fake context of the tests each hold them.
struct TableParts {
    explicit TableParts(TableContext& table);

    ChatPart chat;
    ConventionPart convention;
    ResultsPart results;
    RoundPart round;
    VideoPart video;
    ClaimsPart claims;
    SpadesPart spades;
    HandsPart hands;
    AuctionPart auction;
    DealPart deal;
    LeavingPart leaving;
    MoneyPart money;
    HeartsPart hearts;
    PlayPart play;
    UndoPart undo;
    TeachingPart teaching;
    PlayersPart players;
    OptionsPart options;
    OpeningPart opening;
};

}  // namespace table
