#pragma once

// The game a table plays.
enum class Edition { kBridge, kSpades, kHearts };
