/*
 * Builds a session player from a full-player reader. The checked record is read first, then its
 * fields are copied, and the friend and undesirable names are appended through the lower-casing
 * adders.
 */
#include "tabula1/engine/players/player_c.h"

#include "tabula1/engine/rules/refused_record.h"

PlayerC::PlayerC(Logging& log) : Player(log) {
    log_.SetClassName("PlayerC");
}

std::shared_ptr<PlayerC> PlayerC::FromReader(const FullPlayerReader& reader, Logging& log) {
    FullPlayerSt record;
    std::string problem;
    // On failure no player is built, and the reader's problem text goes to the refusal log under
    // "PlayerC".
    if (!reader.GetPlayerRecord(record, problem)) {
        engine::records::LogRefused(log, {.operation = "PlayerC"}, problem);
        return nullptr;
    }
    auto player = std::make_shared<PlayerC>(log);
    player->TakeRecord(record);
    for (int index = 0; index < reader.GetFriendCount(); ++index) {
        player->AddFriend(reader.GetFriendName(index));
    }
    for (int index = 0; index < reader.GetUndesirableCount(); ++index) {
        player->AddUndesirable(reader.GetUndesirableName(index));
    }
    return player;
}

void PlayerC::TakeRecord(const FullPlayerSt& record) {
    TakeListedFields(record);
    full_name_ = record.full_name;
    mp_rating_ = record.mp_rating;
    imp_rating_ = record.imp_rating;
    // These fields are written straight to the protected members, so the setters' debug lines are
    // not written.
    self_desc_level_ = record.self_desc_level;
    self_description_ = record.self_description;
    preferred_system_ = record.preferred_system;
}
