#pragma once

#include <cstdint>

// Counts the live objects and server locks of the module this library is linked into (each
// component module has its own count): DllCanUnloadNow answers from it.
namespace com::module_lock {

void Increment();
void Decrement();
uint32_t Count();

}  // namespace com::module_lock
