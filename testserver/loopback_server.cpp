/*
 * Runs a TableServer behind the transport that the facade starts. The facade's worker passes each
 * data message or broken connection to Hear, which queues it. A thread started in the constructor
 * drains that queue in order and fires the single pending wake time that the table sets through
 * Wake. That thread and the accessors serialize every table call on mutex_. The table sends back
 * through Link. Test options can silence the server or drop a user's socket after a given card
 * count.
 */
#include "testserver/loopback_server.h"

#include "tabula1/engine/rules/direction.h"
#include "wirelink/comm_frame.h"
#include "wirelink/server.h"

namespace testserver {

// Adapts the table's ServerLink calls to the facade's current CServer. Each call returns false
// while the facade has no server.
class LoopbackServer::Link : public ServerLink {
  public:
    explicit Link(wirelink::CommFacade& facade) : facade_(facade) {}

    bool SendToPlayer(const std::string& player, std::span<const uint8_t> message) override {
        wirelink::CServer* server = facade_.server();
        return server != nullptr && server->SendToPlayer(player, wirelink::MSG_DATA, message) >= 0;
    }
    bool SendToGroup(const std::string& group, std::span<const uint8_t> message) override {
        wirelink::CServer* server = facade_.server();
        int taken = 0;
        // The message number comes back also when no member took the frame.
        return server != nullptr &&
               server->SendToGroup(group, wirelink::MSG_DATA, message, {}, &taken) >= 0 &&
               taken > 0;
    }
    bool AddToGroup(const std::string& player, const std::string& group) override {
        wirelink::CServer* server = facade_.server();
        if (server == nullptr) {
            return false;
        }
        // The group is created first, so adding a player to a group that does not exist yet can
        // still succeed.
        server->AddGroup(group);
        return server->AddPlayerToGroup(player, group) == 0;
    }
    bool RemoveFromGroup(const std::string& player, const std::string& group) override {
        wirelink::CServer* server = facade_.server();
        return server != nullptr && server->RemovePlayerFromGroup(player, group) == 0;
    }

  private:
    wirelink::CommFacade& facade_;
};

LoopbackServer::LoopbackServer(const ServerOptions& options, const Logging& log)
    : options_(options), log_(log), facade_(log) {
    log_.SetClassName("LoopbackServer");
    link_ = std::make_unique<Link>(facade_);
    // link_ is built before table_ because the table is given a reference to it.
    table_ = std::make_unique<TableServer>(options_.table, *link_, log_);
    table_->SetCardHook([this](int cards) { OnCard(cards); });
    table_->SetWakeHook([this](std::chrono::milliseconds delay) { Wake(delay); });
    // The thread starts last, once the table and both hooks are in place; until something is heard
    // or a wake is set, Run only waits.
    table_thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

// Runs inside the table's handling.
void LoopbackServer::Wake(std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(waiting_mutex_);
        // Only one wake is pending: a later call replaces the earlier time instead of adding a
        // second wake.
        wake_at_ = std::chrono::steady_clock::now() + delay;
    }
    changed_.notify_all();
}

void LoopbackServer::Hear(Heard heard) {
    {
        std::lock_guard lock(waiting_mutex_);
        heard_.push_back(std::move(heard));
    }
    changed_.notify_all();
}

void LoopbackServer::Run() {
    // Queued messages are handled before a pending wake, so a wake never runs ahead of what was
    // already heard.
    std::unique_lock lock(waiting_mutex_);
    while (!stopping_) {
        if (!heard_.empty()) {
            Heard heard = std::move(heard_.front());
            heard_.pop_front();
            // waiting_mutex_ is released while the table works, because the table calls Wake,
            // which takes that non-recursive mutex, and the worker must still be able to queue.
            lock.unlock();
            {
                std::lock_guard table_lock(mutex_);
                if (heard.message.empty()) {
                    table_->OnGone(heard.player);
                } else {
                    table_->OnMessage(heard.player, heard.message);
                }
            }
            lock.lock();
            continue;
        }
        if (!wake_at_) {
            changed_.wait(lock);
            continue;
        }
        // A notify before the deadline means the queue, the wake time or stopping_ may have
        // changed, so the loop checks them all again.
        if (changed_.wait_until(lock, *wake_at_) == std::cv_status::no_timeout) {
            continue;
        }
        // The wake is cleared before OnWake runs, so a wake that OnWake sets for the next robot is
        // kept.
        wake_at_.reset();
        lock.unlock();
        {
            std::lock_guard table_lock(mutex_);
            table_->OnWake();
        }
        lock.lock();
    }
}

bool LoopbackServer::Start() {
    const int started = facade_.StartServer(
        [this](const uint8_t* payload, size_t length, char kind, const std::string& player) {
            // An empty data payload is dropped, so an empty message in the queue can only mean
            // that the player's connection broke; other kinds are ignored.
            if (kind == wirelink::MSG_DATA && payload != nullptr && length > 0) {
                Hear({player, std::vector<uint8_t>(payload, payload + length)});
            } else if (kind == wirelink::MSG_BROKEN) {
                Hear({player, {}});
            }
        },
        options_.port, 120, 0, 0);
    // StartServer reports success as 0.
    return started == 0;
}

uint16_t LoopbackServer::port() {
    wirelink::CServer* server = facade_.server();
    return server != nullptr ? server->port() : 0;
}

bool LoopbackServer::finished() {
    // Taking mutex_ makes each reading wait until the table's thread has finished whatever it is
    // handling.
    std::lock_guard lock(mutex_);
    return table_->finished();
}

int LoopbackServer::boards_scored() {
    std::lock_guard lock(mutex_);
    return table_->boards_scored();
}

int LoopbackServer::boards_started() {
    std::lock_guard lock(mutex_);
    return table_->boards_started();
}

int LoopbackServer::violations() {
    std::lock_guard lock(mutex_);
    return table_->violations();
}

void LoopbackServer::StopTable() {
    {
        std::lock_guard lock(waiting_mutex_);
        // A second call, from the destructor after Stop, returns here without joining twice.
        if (stopping_) {
            return;
        }
        stopping_ = true;
    }
    changed_.notify_all();
    table_thread_.join();
}

void LoopbackServer::Stop() {
    StopTable();
    // The table's thread has been joined before this, so the table no longer sends through the
    // facade once the transport ends.
    facade_.Terminate();
}

// Runs inside the table's handling, on its thread.
void LoopbackServer::OnCard(int cards) {
    wirelink::CServer* server = facade_.server();
    if (server == nullptr) {
        return;
    }
    if (cards == options_.silent_at_card) {
        log_.Add(DebugNotice, "OnCard - the server falls silent after card %d", cards);
        server->SetSilent(true);
    }
    if (cards != options_.drop_socket_at_card) {
        return;
    }
    // Drops one socket for the first user seat only, checked from North to West. Run already holds
    // mutex_ here, so the table is read without locking again.
    for (int32_t seat = North; seat <= West; ++seat) {
        if (table_->IsUser(seat)) {
            const int dropped = server->DropOneSocket(table_->SeatName(seat));
            log_.Add(DebugNotice, "OnCard - dropping one socket of %s after card %d: %d",
                     table_->SeatName(seat).c_str(), cards, dropped);
            return;
        }
    }
}

}  // namespace testserver
