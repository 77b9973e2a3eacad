/*
 * Implements the setters that log: each one stores its value first and then writes a debug line,
 * so the line shows the user name held at that moment.
 */
#include "tabula1/engine/players/base_player.h"

// log_ is copy-constructed from the caller's log, so renaming it leaves the caller's class name as
// it was.
BasePlayer::BasePlayer(Logging& log) : log_(log) {
    log_.SetClassName("BasePlayer");
}

void BasePlayer::SetMPRating(float rating) {
    mp_rating_ = rating;
    log_ << DebugStep << "MP Rating was set to " << rating << " for player " << user_name_
         << Print();
}

void BasePlayer::SetIMPRating(float rating) {
    imp_rating_ = rating;
    log_ << DebugStep << "IMP Rating was set to " << rating << " for player " << user_name_
         << Print();
}

void BasePlayer::SetUserName(std::string name) {
    user_name_ = std::move(name);
    log_ << DebugStep << "UserName set as " << user_name_ << Print();
}

void BasePlayer::SetSelfDescLevel(int level) {
    self_desc_level_ = level;
    log_ << DebugStep << "SelfDescLevel for Player " << user_name_ << " set as " << level
         << Print();
}

void BasePlayer::SetCountry(std::string country) {
    country_ = std::move(country);
    log_ << DebugStep << "Country was set as " << country_ << " for player " << user_name_
         << Print();
}
