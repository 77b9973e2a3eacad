#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/qtkit/manual_hand_over.h"
#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/testing/recording_table_view.h"
#include "tabula1/table/tests/fake_controls.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"
#include "wirelink/protocol/message_type.h"

namespace table_control_test {

using table_test::ByteBuilder;
using table_test::Bytes;

// The name labels of the seats, by screen position.
inline constexpr int kNameLabel[4] = {227, 226, 225, 229};

// Remembers the files it was asked to play.
class RecordingSoundPlayer : public sundrykit::SoundPlayer {
  public:
    void Play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// Remembers each replay it was asked to run; `during` runs inside the modal run.
class RecordingReplayDialogs : public dialogs::ReplayDialogs {
  public:
    struct Run {
        std::string user_name;
        int own_direction;
        int board_id;
        bool has_hearts_info;
        int pass_direction;
        bool spades, money, hearts;
    };
    void RunReplay(const Logging&, const std::string& user_name, Direction own_direction,
                   const GameInfoMessageSt& game, const HeartsGameAdditionalInfoSt* hearts_info,
                   const engine::Edition& edition) override {
        runs.push_back({user_name, own_direction, game.board.board_id, hearts_info != nullptr,
                        hearts_info != nullptr ? hearts_info->value : -1, edition.spades(),
                        edition.money(), edition.hearts()});
        if (during) {
            during();
        }
    }
    std::vector<Run> runs;
    std::function<void()> during;
};

// A registry store of the test's own, for tests that write what others read: the tests of one
// program run side by side on their shared store. Make it (or derive from it) before the table.
class OwnRegistryStore {
  public:
    OwnRegistryStore() : environment_("QUILLORY_REGISTRY", folder_.path().c_str()) {}

  private:
    testing_support::ScratchFolder folder_;
    testing_support::ScopedEnvironment environment_;
};

// A channel whose sends fail with `refusal` once it is set, and which, as the transport's,
// hands its session nothing more once its reception is blocked.
class RefusingChannel : public table_test::FakeChannel {
  public:
    RefusingChannel(std::vector<Bytes>& sent, unsigned long& refusal, bool& blocked)
        : FakeChannel(sent, &blocked), refusal_(refusal) {
        blocked = false;
    }
    unsigned long Send(const void* message, int length) override {
        return refusal_ != 0 ? refusal_ : FakeChannel::Send(message, length);
    }

  private:
    unsigned long& refusal_;
};

// The table control over a recording window, with sessions on a fake channel and ended sessions
// freed only when the test runs the hand-over.
class TableFixture : public testing::Test {
  protected:
    explicit TableFixture(dialogs::TableDialogs dialogs = {}) {
        RegistryKey::EnsureProductKey();
        CTable::Services services;
        services.hand_over = &hand_over_;
        services.sounds = &sounds_;
        services.open_page = [this](const std::string& page) -> std::optional<pid_t> {
            opened_pages_.push_back(page);
            return std::nullopt;
        };
        services.prepare_session = [this](TableC& session) { UseTestChannel(session); };
        table_ = com::MakeObject<CTable>(services);
        PlaceControls(view_);
        if (dialogs.replay == nullptr) {
            dialogs.replay = &replays_;
        }
        table_->OnInitTable(view_, dialogs);
    }
    ~TableFixture() override {
        table_->OnDestroy();
        hand_over_.RunAll();
    }

    void InitTable(int16_t flags = 0, const std::string& server = "10.0.0.5") {
        table_->Init("Main Room", flags, "ann", server, 0, "", "", 0, 0, 0, 0);
    }

    // The session sends on a channel of the test's.
    void UseTestChannel(TableC& session) {
        session.SetChannelFactory([this](Communicating*, const Logging&) {
            auto channel = std::make_unique<RefusingChannel>(sent_, refusal_, rx_blocked_);
            channel_ = channel.get();
            return channel;
        });
    }

    // Delivers a notice to the open session as the transport does: nothing once the session
    // blocked its reception.
    void Deliver(const ByteBuilder& notice) { Deliver(notice.bytes()); }
    void Deliver(const Bytes& bytes) {
        if (!rx_blocked_) {
            table_->core().Session()->OnReceive("server", bytes.data(), bytes.size());
        }
    }

    std::vector<int32_t> SentTypes() const {
        std::vector<int32_t> types;
        for (const Bytes& message : sent_) {
            types.push_back(static_cast<int32_t>(message[0] | message[1] << 8 | message[2] << 16 |
                                                 message[3] << 24));
        }
        return types;
    }

    // The texts painted at an anchor, in the order added.
    std::vector<std::string> TextsAt(int anchor) const {
        std::vector<std::string> texts;
        for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
            if (item.anchor == anchor) {
                texts.push_back(item.text);
            }
        }
        return texts;
    }

    // The message boxes the table showed, as the view recorded them.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const std::string& line : view_.lines) {
            if (line.rfind("MessageBox(", 0) == 0) {
                boxes.push_back(line);
            }
        }
        return boxes;
    }

    // The little-endian 32-bit field at `at` of a sent message.
    static int32_t Field(const Bytes& message, size_t at) {
        return static_cast<int32_t>(message[at] | message[at + 1] << 8 | message[at + 2] << 16 |
                                    message[at + 3] << 24);
    }

    // The messages sent of one type, in order.
    std::vector<Bytes> SentOf(int32_t type) const {
        std::vector<Bytes> found;
        for (const Bytes& message : sent_) {
            if (Field(message, 0) == type) {
                found.push_back(message);
            }
        }
        return found;
    }

    // Hands and pictures by screen position (bottom, left, top, right) and the bidding history
    // in their places of the window.
    void PlaceControls(gui_testing::RecordingTableView& view) {
        constexpr int kHands[4] = {218, 219, 217, 220};
        constexpr int kPictures[4] = {264, 263, 262, 265};
        for (size_t position = 0; position < 4; ++position) {
            view.hosted[kHands[position]] = hands_[position]->Identity();
            view.hosted[kPictures[position]] = pictures_[position]->Identity();
        }
        view.hosted[216] = history_->Identity();
        view.hosted[277] = board_->Identity();
    }

    std::array<com::ComPtr<FakeHand>, 4> hands_{
        com::MakeObject<FakeHand>(), com::MakeObject<FakeHand>(), com::MakeObject<FakeHand>(),
        com::MakeObject<FakeHand>()};
    std::array<com::ComPtr<FakePicture>, 4> pictures_{
        com::MakeObject<FakePicture>(), com::MakeObject<FakePicture>(),
        com::MakeObject<FakePicture>(), com::MakeObject<FakePicture>()};
    com::ComPtr<FakeHistory> history_ = com::MakeObject<FakeHistory>();
    com::ComPtr<FakeBoard> board_ = com::MakeObject<FakeBoard>();
    qtkit::ManualHandOver hand_over_;
    RecordingSoundPlayer sounds_;
    // The pages opened in the browser.
    std::vector<std::string> opened_pages_;
    RecordingReplayDialogs replays_;
    gui_testing::RecordingTableView view_;
    std::vector<Bytes> sent_;
    unsigned long refusal_ = 0;
    bool rx_blocked_ = false;
    table_test::FakeChannel* channel_ = nullptr;
    com::ComPtr<CTable> table_;
};

}  // namespace table_control_test
