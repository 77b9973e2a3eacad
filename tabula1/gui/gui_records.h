#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Records the GUI interface passes whole. The table session defines each where it reads the
// message that carries it; the interface needs only their names.
struct PlayerForReqSt;
struct TourResSt;
struct BoardResultsSt;
struct SpadesBoardResultsSt;
struct HeartsBoardResultsSt;
struct HeartsGameAdditionalInfoSt;
struct RubberBoardResultSt;
struct RubberGameResultToClientSt;
struct RubberGameWinnerSt;
struct SelectedKibitzerSt;
struct SelectedPlayerViewLobbySt;

// A player's video properties (20 bytes on the wire): the address text (16 bytes) and the
// video level: 0 no video, 1 able to take part, 4 link started.
struct VIDEOPROPERTIES {
    static constexpr size_t kSize = 20;
    static constexpr size_t kAddressSize = 16;

    std::string address;
    int32_t level = 0;
};

// Message 322: a partner's answer to a video request, with the partner's properties.
struct ConfirmVideoConnectionSt {
    int32_t requester = 0;
    int32_t sender = 0;
    VIDEOPROPERTIES properties;
};
