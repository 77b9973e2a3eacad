/*
 * Keeps one atomic count for the whole module; Increment, Decrement and Count share it without a
 * lock.
 */
#include "platform/com/module_lock.h"

#include <atomic>

namespace com::module_lock {
namespace {

std::atomic<uint32_t> count{0};

}  // namespace

void Increment() {
    ++count;
}

void Decrement() {
    --count;
}

uint32_t Count() {
    return count;
}

}  // namespace com::module_lock
