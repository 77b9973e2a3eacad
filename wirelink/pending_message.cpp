/*
 * Reports how a pending frame ended through its optional callback, and hands out process-wide
 * message numbers from an atomic counter.
 */
#include "wirelink/pending_message.h"

#include <atomic>

namespace wirelink {

void PendingMessage::Settle(char kind, int64_t now_ms) const {
    if (callback) {
        callback(number, static_cast<int>(now_ms - created_ms), kind, user);
    }
}

int NextMessageNumber() {
    static std::atomic<int> counter{0};
    return ++counter;
}

}  // namespace wirelink
