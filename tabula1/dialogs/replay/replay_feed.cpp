/*
 * Fills a replay control from one stored board. FeedReplay first sets the game kind and the money
 * flags, then rebuilds a BaseGame from the game message. It then feeds the seats, the board's
 * facts, the auction, spades scores, every played card, and either hearts points or the contract
 * result. Last come the hands and a refresh. The auction must be fed before the spades scores,
 * because the levels it collects per seat are the bets they score. A game without a current board
 * is logged and answers false, after the seats are already fed.
 */
#include "tabula1/dialogs/replay/replay_feed.h"

#include <array>

#include "platform/bytes/checked_integer.h"
#include "tabula1/engine/game/base_game.h"
#include "tabula1/engine/rules/c_adjusted_score.h"
#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"

namespace dialogs {

namespace {

// With this pass direction the direction is still fed, but no passed cards are.
constexpr int32_t kNoPassing = 3;

struct SuitTag {
    const char* tag;
    const char* letter;
};
// The HTML-escaped tag for each suit, and the letter it is replaced by in commentary.
constexpr SuitTag kSuitTags[4] = {
    {"&lt;c&gt;", "C"}, {"&lt;d&gt;", "D"}, {"&lt;h&gt;", "H"}, {"&lt;s&gt;", "S"}};

// In money play the other seats get neither a name nor a flag. The name match is exact.
void FeedSeats(IReplayX& replay, const ReplaySource& source) {
    for (int16_t seat = 0; seat < 4; ++seat) {
        const std::string& name = source.game.seat_names[seat];
        // In money play only the user's own seat is named.
        if (!source.edition.money() || name == source.user_name) {
            replay.put_Player(seat, name);
            replay.put_FlagPlayer(seat, source.game.seat_flags[seat]);
        }
    }
}

// Feeds the calls from the dealer; answers each seat's last level.
std::array<int32_t, 4> FeedAuction(IReplayX& replay, const BidCollection& auction,
                                   Direction dealer) {
    // A seat that made no call keeps bet 0. A seat that calls again has its earlier level
    // overwritten.
    std::array<int32_t, 4> bets{};
    Direction direction = dealer;
    for (int32_t index = 0; index < auction.GetCallCount(); ++index) {
        BidSeq call;
        // Feeding stops at the first call that cannot be read, so later calls are not fed.
        if (!auction.GetBid(index, call)) {
            break;
        }
        replay.AddBid(static_cast<int16_t>(call.GetBid()), static_cast<int16_t>(call.GetLevel()),
                      call.IsAlerted() ? 1 : 0);
        // A board without a dealer in range keeps no bets.
        if (engine::IsDirection(direction)) {
            // Levels are indexed by direction, which FeedSpades reads back by North, South, East
            // and West.
            bets[direction] = call.GetLevel();
            direction = NextDirection(direction);
        }
    }
    return bets;
}

void FeedSpades(IReplayX& replay, const ReplaySource& source, const std::array<int32_t, 4>& bets,
                Logging& log) {
    const auto& tricks = source.game.tricks_by_seat;
    for (int16_t seat = 0; seat < 4; ++seat) {
        replay.put_Mades(seat, tricks[seat], bets[seat]);
    }
    // Tournament and money play count no bags, at a rubber table too: both counters stay -1,
    // which the scoring reads as its rules without bags only outside its rubber rules.
    const bool no_bags = source.edition.tournament() || source.edition.money();
    int16_t ns_bags = no_bags ? -1 : 0;
    int16_t ew_bags = no_bags ? -1 : 0;
    // Rubber rules are used only at a rubber table where bags are counted.
    CScore score(log, source.edition.rubber() && !no_bags);
    score.SetSpadesScore(bets[North], tricks[North], bets[South], tricks[South], bets[East],
                         tricks[East], bets[West], tricks[West], ns_bags, ew_bags);
    // Without bags, the fed bag counters are the -1 inputs, not what the scoring returns.
    replay.put_SpadesScores(score.GetNSBonus(), score.GetEWBonus(),
                            no_bags ? ns_bags : score.GetNSBags(),
                            no_bags ? ew_bags : score.GetEWBags(), score.GetNSScore(),
                            score.GetEWScore(), score.GetNSPenalty(), score.GetEWPenalty());
}

void FeedCards(IReplayX& replay, const Playing& play) {
    // Covers trick numbers from 0 to the current trick, and never more than 13 tricks.
    for (int32_t number = 0; number <= play.GetTrickNumber() && number < 13; ++number) {
        const Trick* trick = play.GetTrick(number);
        if (trick == nullptr) {
            continue;
        }
        Direction winner = North;
        // When no winner is known, no card of the trick is marked as the winner.
        const bool won = trick->GetWinner(winner);
        for (int seat = 0; seat < 4; ++seat) {
            const auto direction = static_cast<Direction>(seat);
            const Card card = trick->GetCard(direction);
            // A card value of 0 means the seat has played no card in this trick.
            if (card.GetValue() == 0) {
                continue;
            }
            replay.AddCard(static_cast<int16_t>(card.GetRank()),
                           static_cast<int16_t>(card.GetSuit()), won && winner == direction ? 1 : 0,
                           static_cast<int16_t>(seat), trick->GetLeader() == direction ? 1 : 0,
                           static_cast<int16_t>(trick->GetCardTime(direction)));
        }
    }
}

void FeedHearts(IReplayX& replay, const ReplaySource& source, const Playing& play) {
    std::array<int32_t, 4> points{};
    // Points are fed for all four seats even when no extra hearts information is kept.
    play.CalcHeartsPoints(points);
    for (int32_t seat = 0; seat < 4; ++seat) {
        replay.AddHeartsScore(seat, points[seat]);
    }
    if (!source.hearts_info) {
        return;
    }
    replay.AddHeartsPassDirection(source.hearts_info->value);
    if (source.hearts_info->value == kNoPassing) {
        return;
    }
    for (const HeartsGameAdditionalInfoSt::Passed& passed : source.hearts_info->passed) {
        replay.AddHeartsPassCards(passed.direction, passed.cards[0], passed.cards[1],
                                  passed.cards[2]);
    }
}

void FeedResult(IReplayX& replay, const ReplaySource& source, BaseGame& game, const Board& board,
                Logging& log) {
    std::string text;
    CAdjustedScore adjusted(log, 0);
    // An adjusted score is used only when its type is set and it can be read. Otherwise the result
    // is worked out from the auction and the tricks taken.
    if (game.GetScore().GetAdjustedType() != 0 && game.GetScore().GetAdjustedScore(adjusted)) {
        const Contract& contract = adjusted.GetContract();
        text = FormatContractResult(contract, contract.GetResult(), adjusted.GetDeclarer());
    } else {
        Contract contract;
        Direction declarer = North;
        const BidCollection& auction = game.GetBidCollection();
        const bool played =
            auction.GetContract(contract) && auction.GetDeclarer(board.GetDealer(), declarer);
        int32_t ns = 0;
        int32_t ew = 0;
        game.GetPlaying().GetTricks(ns, ew);
        // Without a contract or declarer, the result is 0 and the contract is formatted with no
        // seat.
        const int32_t result = played ? ComputeContractResult(declarer, contract, ns, ew) : 0;
        text = FormatContractResult(contract, result, played ? declarer : engine::kNoSeat);
    }
    const bool ours_ns = IsNorthSouth(source.own_direction);
    // The score and result fed are those of the user's own side. The result is a double, converted
    // through bytes::CheckedInteger to int16_t.
    const double result = ours_ns ? source.game.ns_result : source.game.ew_result;
    replay.AddResult(text, ours_ns ? source.game.ns_score : source.game.ew_score,
                     bytes::CheckedInteger<int16_t>(result),
                     static_cast<int16_t>(board.GetScoringMode()),
                     source.game.has_adjusted_score ? 1 : 0, source.game.adjusted_comment);
}

void FeedHands(IReplayX& replay, const Board& board) {
    for (int16_t seat = 0; seat < 4; ++seat) {
        const Hand* hand = board.GetHand(seat);
        std::string text;
        if (hand != nullptr) {
            for (int32_t index = 0; index < hand->GetCardCount(); ++index) {
                // A hand is fed as a string with one character per card, each being the card's
                // value.
                text += static_cast<char>(hand->GetCards()[index].GetValue());
            }
        }
        replay.put_Hand(seat, text);
    }
}

}  // namespace

// Replaces every occurrence of each suit tag with its letter, so "4&lt;s&gt;" becomes "4S". The
// search restarts from the beginning after each replacement, which ends because no letter contains
// a tag.
std::string ReplaceSuitTags(std::string text) {
    for (const SuitTag& pair : kSuitTags) {
        const std::string tag = pair.tag;
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag)) {
            text.replace(at, tag.size(), pair.letter);
        }
    }
    return text;
}

bool FeedReplay(IReplayX& replay, const ReplaySource& source, Logging& log) {
    const engine::Edition& edition = source.edition;
    // A game that is neither spades nor hearts gets neither call.
    if (edition.spades()) {
        replay.SetSpades();
    } else if (edition.hearts()) {
        replay.SetHearts();
    }
    replay.SetMoneyPlay(edition.money(), edition.tournament(),
                        static_cast<int16_t>(source.own_direction), edition.rubber());
    BaseGame game(log, edition.spades(), edition.money(), edition.hearts(), edition.rubber());
    game.LoadGameInfo(source.game);
    FeedSeats(replay, source);
    const Board* board = game.GetCurrentBoard();
    if (board == nullptr) {
        log.Add(DebugError, "Replay fails because cant get board object");
        return false;
    }
    replay.put_Vunerability(static_cast<int16_t>(board->GetVulnerability()));
    replay.put_BoardID(board->GetBoardNumber());
    replay.put_CommentatorBoard(board->GetCommentator());
    replay.put_CommentryBoard(ReplaceSuitTags(board->GetCommentary()));
    replay.put_DealerDirection(static_cast<int16_t>(board->GetDealer()));
    replay.put_BottomHandDirection(static_cast<int16_t>(source.own_direction));
    const std::array<int32_t, 4> bets =
        FeedAuction(replay, game.GetBidCollection(), board->GetDealer());
    if (edition.spades()) {
        FeedSpades(replay, source, bets, log);
    }
    FeedCards(replay, game.GetPlaying());
    // Every game but hearts gets a contract result, spades included.
    if (edition.hearts()) {
        FeedHearts(replay, source, game.GetPlaying());
    } else {
        FeedResult(replay, source, game, *board, log);
    }
    FeedHands(replay, *board);
    replay.Refresh();
    return true;
}

}  // namespace dialogs
