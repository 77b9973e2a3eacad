/*
 * A gtest fixture that builds the real table control with its window, registers the hosted control
 * modules once per suite, replaces every session's channel with a fake that is handed the shared
 * sent_ list, and plays sounds nowhere. Tests call Open to start and create a table, then Deliver
 * to push notices straight into the session's receive path as if the server sent them. They check
 * results through SentTypes and Control. Teardown releases the table before running the manual
 * hand-over's queued work and pending events.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QWidget>

#include "controls/testing/control_test_support.h"
#include "platform/com/com_ptr.h"
#include "platform/qtkit/manual_hand_over.h"
#include "sundrykit/registry_key.h"
#include "sundrykit/sound_player.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/table/c_table.h"
#include "tabula1/window/make_table_window.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/tests/window_test_support.h"

namespace window_test {

// The real table control with its window (the hosted controls from their modules), its sessions
// over the engine's fake channel and its sounds played nowhere.
class TableControlTest : public testing::Test {
  protected:
    // Registration is per suite, so each test's constructor can assume the modules are already
    // there.
    static void SetUpTestSuite() { RegisterControlModules(); }

    TableControlTest() {
        RegistryKey::EnsureProductKey();
        CTable::Services services;
        services.hand_over = &hand_over_;
        services.sounds = &sounds_;
        // Runs for each session the table prepares, so every channel it opens is handed the same
        // sent_ list.
        services.prepare_session = [this](TableC& session) {
            session.SetChannelFactory([this](Communicating*, const Logging&) {
                return std::make_unique<table_test::FakeChannel>(sent_);
            });
        };
        services.make_window = &window::MakeTableWindow;
        table_ = com::MakeObject<CTable>(services);
        window_ = table_->GetWidget();
        window_->show();
    }
    ~TableControlTest() override {
        // The table goes first; work it queued on the hand-over or as events still runs while the
        // other members live.
        table_.Reset();
        hand_over_.RunAll();
        controls_test::ProcessEvents();
    }

    // The user "ann" opens table "3-12".
    void Open() {
        table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
        table_->NewTable("3-12", 0, 0);
    }
    void Deliver(const table_test::ByteBuilder& notice) { Deliver(notice.bytes()); }
    void Deliver(const table_test::Bytes& message) {
        table_->core().Session()->OnReceive("server", message.data(), message.size());
    }
    std::vector<int32_t> SentTypes() const {
        std::vector<int32_t> types;
        for (const table_test::Bytes& message : sent_) {
            // The first four bytes are read as a little-endian type: bytes 0x91, 0x01, 0, 0 give
            // 401.
            types.push_back(static_cast<int32_t>(message[0] | message[1] << 8 | message[2] << 16 |
                                                 message[3] << 24));
        }
        return types;
    }

    window::TableWindow& window() { return *static_cast<window::TableWindow*>(window_); }
    QWidget* Control(int id) { return window().Find(id); }

    qtkit::ManualHandOver hand_over_;
    sundrykit::SilentSoundPlayer sounds_;
    std::vector<table_test::Bytes> sent_;
    com::ComPtr<CTable> table_;
    QWidget* window_ = nullptr;
};

}  // namespace window_test
