/*
 * Turns the facts of a refused join, a player's or kibitzer's departure and the end of a money
 * session into the table's texts. It also decides the seat offer, the loss of chat and the
 * declarer-gone delay that follow a departure. Every function keeps no state and answers from its
 * arguments and the edition alone.
 */
#include "tabula1/table/leave_rules.h"

#include "tabula1/table/table_rules.h"

namespace table {

std::string JoinRejectedText(const std::string& refusing_player, int reason) {
    switch (reason) {
        case 1:
            return refusing_player + "  is sorry but can not play with you";
        case 3:
            return "Sorry, you can not join the table because it has been closed";
        // Every reason other than 1 and 3, including 0 and 2, gets the already-played text.
        default:
            return "You can not play at this table right now because you have already played or "
                   "kibitzed the hand they are playing.";
    }
}

std::string LeaveNotice(const LeaveFacts& facts) {
    // Money tables name the seat by its role name, not by the user name, and a robot's departure
    // is reported before any reason is looked at.
    if (facts.money) {
        if (facts.robot) {
            return facts.seat_name == "You" ? "Your Robot has left the table"
                                            : facts.seat_name + " Robot has left the table";
        }
        if (facts.reason == 1) {
            std::string text = facts.seat_name + " was disconnected.";
            if (!facts.tournament) {
                text += " A robot will join in 45 seconds, if he is not back";
            }
            return text;
        }
        return facts.seat_name + " has left the table";
    }
    switch (facts.reason) {
        case 0:
            return "Player " + facts.name + " has left the table";
        case 1:
            return facts.tournament ? "Player " + facts.name +
                                          " was disconnected, the director is searching for a "
                                          "substitute. Please wait ..."
                                    : "Player " + facts.name + " was disconnected";
        case 2:
            return "Player " + facts.name + " was ejected from the table";
        // Reasons outside 0 to 2, such as a money session's 4 to 6, give an empty text here.
        default:
            return "";
    }
}

std::string KibitzerEnteredNotice(const std::string& name, bool director, bool teacher) {
    if (director) {
        return "Tournament Director " + name + " entered table";
    }
    if (teacher) {
        return "Teacher " + name + " entered table";
    }
    return "Kibitzer " + name + " entered table";
}

std::string KibitzerLeftNotice(const std::string& name, const std::string& director_name,
                               bool teacher, bool money, bool ejected) {
    // An empty director name never matches, so a kibitzer is not taken for a director when no
    // director has entered.
    if (!director_name.empty() && name == director_name) {
        return "Tournament Director " + name + " left table";
    }
    if (teacher) {
        return "Teacher " + name + " left table";
    }
    // At money tables a kibitzer's name is never shown.
    if (money) {
        return ejected ? "Kibitzer was ejected from the table" : "Kibitzer left table";
    }
    return ejected ? "Kibitzer " + name + " was ejected from the table"
                   : "Kibitzer " + name + " left table";
}

bool OffersSeat(int mode, Direction left, Direction dummy) {
    if (mode == 0 || mode == 5) {
        return false;
    }
    const Direction watched = table::WatchDirection(mode);
    if (watched < 0) {
        return false;
    }
    if (watched == left) {
        return true;
    }
    // With a dummy, the declarer and dummy seats stand for each other. Dummy North (0) gives
    // declarer South (2), so a kibitzer watching South is offered North's empty seat, and one
    // watching North is offered South's.
    if (dummy < 0) {
        return false;
    }
    const Direction declarer = engine::PartnerOf(dummy);
    return (left == dummy && watched == declarer) || (left == declarer && watched == dummy);
}

bool BlocksChat(int mode, Direction own_direction, Direction left,
                bool partner_seat_empty_or_robot) {
    const Direction reference =
        mode == 0 || mode == 6 ? own_direction : table::WatchDirection(mode);
    // A kibitzer watching every hand has no seat of reference.
    if (reference < 0) {
        return false;
    }
    // Only the two seats beside the reference seat count, never its partner's seat.
    const bool beside = left == RotateDirection(reference, 3) || left == NextDirection(reference);
    return beside && partner_seat_empty_or_robot;
}

int DeclarerGoneDelay(const engine::Edition& edition) {
    if (!edition.money()) {
        return 500;
    }
    // Money tables set no timer in a tournament and wait 45 seconds otherwise; every other table
    // waits half a second.
    return edition.tournament() ? 0 : 45000;
}

std::string ExitPagePath(engine::Edition::Game game, int reason) {
    const char* page = reason == 4   ? "moneyfinished.asp"
                       : reason == 5 ? "cong10.asp"
                       : reason == 6 ? "dupplayer.asp"
                                     : nullptr;
    if (page == nullptr) {
        return "";
    }
    // For example, kSpades with reason 5 gives "spades/base/cong10.asp"; every other game uses the
    // prizes folder.
    return std::string(game == engine::Edition::Game::kSpades ? "spades" : "prizes") + "/base/" +
           page;
}

}  // namespace table
