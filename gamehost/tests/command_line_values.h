/*
 * Renders every value a CommandLineParser holds as one line of space-separated name=value pairs,
 * always in the same order, so a test can compare a whole parse with a single string; empty texts
 * show as a bare "n=".
 */
#pragma once

#include <string>

#include "gamehost/command_line_parser.h"

namespace gamehost_testing {

// The values a command line gives, as one line of text.
inline std::string Values(const CommandLineParser& parser) {
    // The four edition flags are printed as digits with no separator, hearts, spades, z and
    // vugraph, in that order under the label xqzV.
    return "n=" + parser.user_name() + " s=" + parser.password() + " a=" + parser.server_address() +
           " c=" + parser.first_action() + " #=" + parser.room_name() +
           " r=" + parser.partner_name() + " v=" + parser.offered_version() +
           " flags=" + std::to_string(parser.room_flags()) +
           " mode=" + std::to_string(parser.player_mode()) + " o=" + std::to_string(parser.o()) +
           " i=" + std::to_string(parser.i()) + " C=" + std::to_string(parser.c()) +
           " l=" + std::to_string(parser.no_single_instance()) +
           " xqzV=" + std::to_string(parser.hearts()) + std::to_string(parser.spades()) +
           std::to_string(parser.z()) + std::to_string(parser.vugraph());
}

}  // namespace gamehost_testing
