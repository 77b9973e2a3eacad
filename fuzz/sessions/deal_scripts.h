#pragma once

#include <cstdint>
#include <vector>

#include "fuzz/sessions/message_script.h"
#include "tabula1/engine/rules/edition.h"

namespace fuzzing {

// What the first byte of a session target's input chooses.
struct TableChoice {
    engine::Edition::Game edition;
    bool tournament;
    // The user watches every seat instead of sitting at North.
    bool watching;
    bool money;

    static TableChoice Of(uint8_t table);
    static uint8_t Byte(engine::Edition::Game edition, bool tournament = false,
                        bool watching = false, bool money = false);
};

// The other seats' names clockwise from North, the user "ann" at North unless watching.
std::vector<std::string> SeatNames(bool watching);

// The message sequences of the session and table tests after a join, as inputs: a bridge deal
// with calls, cards, an explanation, a claim, an undo, a score and chat; a deal resumed from
// its full state; a spades and a hearts deal; seats changing; a deal whose fields lie outside
// their ranges; every handled type with its header alone and cut short. `timers` steps are put
// between the messages of the deals (the table control's timers).
std::vector<Seed> DealScripts(const std::vector<MessageScript::Step>& timers = {});

}  // namespace fuzzing
