#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "logging/seat_direction.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/table/table_context.h"

class Player;
struct PlayerForReqSt;
struct SelectedKibitzerSt;
struct SelectedPlayerViewLobbySt;

namespace table {

class AuctionPart;
class ChatPart;
class DealPart;
class HandsPart;
class LeavingPart;
class MoneyPart;
class PlayPart;
class TeachingPart;

// Players and kibitzers coming to and leaving the user's table, the user switching between
// playing and watching, the seats' role icons, the declarer who left a seated dummy, the
// player-details dialog over a seat, a kibitzer or a seat request, and the view of the room.
class PlayersPart {
  public:
    PlayersPart(TableContext& table, ChatPart& chat, HandsPart& hands, AuctionPart& auction,
                DealPart& deal, LeavingPart& leaving, MoneyPart& money, PlayPart& play,
                TeachingPart& teaching);

    void AddPlayerToMyTable(const std::string& name, Direction direction);
    // True to accept at once; otherwise the question runs after the notice and answers itself.
    bool AcceptNewPlayer(const std::string& name, Direction direction,
                         const PlayerForReqSt& request);
    void StartSit();
    void PlayerLeftTable(const std::string& table_name, Direction direction,
                         engine::LeaveReason reason);
    void AddKibitzerToMyTable(const std::string& name, bool director, bool teacher);
    // The tournament director who last came to watch, kept from table to table until he leaves
    // or comes as anyone else; "" for none.
    const std::string& director_name() const { return director_name_; }
    void KibitzerLeftTable(const std::string& name, bool gone, bool exit, bool teacher,
                           bool ejected);
    void ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction,
                          bool ask_approval);
    // The substitute is thanked as he gives the seat back to its returning player.
    void InformChangeMode();

    // Kibitzers may be offered an empty seat: set by a new table and each deal, cleared by a
    // join, a refusal to play and a change of the watched seat.
    void SetSeatOffer(bool offer) { seat_offer_ = offer; }

    // The role icon of the seat at `direction`; of all four seats.
    void ShowSeatRoleIcon(Direction direction);
    void ShowRoleIcons();

    // Timer 80: the declarer left the user's dummy seat; the dummy is offered the hand.
    void OnDeclarerGoneTimer();
    // A new table: the last one's declarer is not asked about and the room view it asked for is
    // not opened; timer 60, should it still run, finds nothing.
    void ForgetTable();

    // Shows the details of `player` over the table window (null: nothing) and answers the
    // accept answer; `direction` is a seat or -1. Nothing shows once the table is ending.
    bool ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode,
                           Direction direction);
    void ShowKibitzerDetails(SelectedKibitzerSt* details);
    // The picture at the screen position was clicked.
    void OnClickPicture(int position);
    // The kibitzers page chose another kibitzer.
    void OnKibitzerChosen();
    dialogs::PlayerDetails DetailsOf(const Player& player, bool accept_mode,
                                     Direction direction) const;

    // The view of the room: kept until timer 60 runs its dialog; a player picked there is asked
    // of the server and the answer shown over the dialog while it is open.
    void OnViewLobby();
    void ReplayInfoViewLobby(std::span<const uint8_t> message);
    void OnLobbyViewTimer();
    // Wait cursor, the request when a session exists, cursor back.
    void GetPlayerInformation(const std::string& user_name);
    void ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details);
    bool lobby_view_open() const { return lobby_view_open_; }

  private:
    // The user's own seat is gone: the table ends.
    void CloseOwnSeat(Direction left);
    // Someone else left: the notice, the declarer's timer and a reconnecting player's seat.
    void OtherPlayerLeft(const Player* leaving, Direction direction, engine::LeaveReason reason,
                         Direction dummy, engine::KibitzMode mode, Direction own);
    // The dummy plays the declarer's hand.
    void TakeOverDeclarer(Direction dummy);

    TableContext& table_;
    ChatPart& chat_;
    HandsPart& hands_;
    AuctionPart& auction_;
    DealPart& deal_;
    LeavingPart& leaving_;
    MoneyPart& money_;
    PlayPart& play_;
    TeachingPart& teaching_;
    bool seat_offer_ = true;
    std::string director_name_;
    std::unique_ptr<LobbyInfoReader> lobby_view_;
    bool lobby_view_open_ = false;
    // Set while details asked from the room view are shown.
    bool from_lobby_view_ = false;
};

}  // namespace table
