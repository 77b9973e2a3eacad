#pragma once

#include <cstdint>

namespace engine {

// What a table is played as: its game, and the kind of room as flags that combine (a money
// rubber table, a tournament teacher's table).
class Edition {
  public:
    enum class Game : uint8_t { kBridge, kSpades, kHearts };
    enum Room : uint8_t {
        kMoney = 0x01,
        kRubber = 0x02,
        kTournament = 0x04,
        kTeaching = 0x08,
        kVugraph = 0x10,
    };

    // The edition as an interface gives it, flag by flag.
    struct Flags {
        bool spades = false;
        bool hearts = false;
        bool money = false;
        bool rubber = false;
        bool tournament = false;
        bool teaching = false;
        bool vugraph = false;
    };

    constexpr Edition() = default;
    constexpr Edition(Game game, unsigned rooms) : game_(game), rooms_(rooms) {}
    // The game of the spades and hearts flags of a table's opening (spades wins both).
    static constexpr Game GameOf(bool spades, bool hearts) {
        return spades ? Game::kSpades : hearts ? Game::kHearts : Game::kBridge;
    }
    // The edition of an interface's flags: `Edition::Of({.spades = s, .money = m})`.
    static constexpr Edition Of(const Flags& flags) {
        Edition edition(GameOf(flags.spades, flags.hearts), 0);
        edition.SetRoom(kMoney, flags.money);
        edition.SetRoom(kRubber, flags.rubber);
        edition.SetRoom(kTournament, flags.tournament);
        edition.SetRoom(kTeaching, flags.teaching);
        edition.SetRoom(kVugraph, flags.vugraph);
        return edition;
    }

    constexpr Game game() const { return game_; }
    constexpr bool bridge() const { return game_ == Game::kBridge; }
    constexpr bool spades() const { return game_ == Game::kSpades; }
    constexpr bool hearts() const { return game_ == Game::kHearts; }
    constexpr bool money() const { return Has(kMoney); }
    constexpr bool rubber() const { return Has(kRubber); }
    constexpr bool tournament() const { return Has(kTournament); }
    constexpr bool teaching() const { return Has(kTeaching); }
    constexpr bool vugraph() const { return Has(kVugraph); }
    constexpr bool Has(Room room) const { return (rooms_ & room) != 0; }

    constexpr void SetGame(Game game) { game_ = game; }
    constexpr void SetRoom(Room room, bool on) { rooms_ = on ? rooms_ | room : rooms_ & ~room; }

    friend constexpr bool operator==(const Edition&, const Edition&) = default;

  private:
    Game game_ = Game::kBridge;
    unsigned rooms_ = 0;
};

}  // namespace engine
