#pragma once

#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/options_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_context.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"
#include "tabula1/table/video_part.h"

namespace table {

// The topic parts of a table, each given the table's context: the table control and the fake
// context of the tests each hold them.
struct TableParts {
    explicit TableParts(TableContext& table)
        : chat(table),
          convention(table),
          video(table),
          results(table),
          money(table),
          teaching(table),
          claims(table),
          hearts(table),
          spades(table),
          undo(table),
          players(table),
          leaving(table),
          options(table),
          opening(table),
          deal(table),
          play(table) {}

    ChatPart chat;
    ConventionPart convention;
    VideoPart video;
    ResultsPart results;
    MoneyPart money;
    TeachingPart teaching;
    ClaimsPart claims;
    HeartsPart hearts;
    SpadesPart spades;
    UndoPart undo;
    PlayersPart players;
    LeavingPart leaving;
    OptionsPart options;
    OpeningPart opening;
    DealPart deal;
    PlayPart play;
};

}  // namespace table
