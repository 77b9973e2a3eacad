#pragma once

#include <functional>
#include <string>
#include <vector>

// What would start the user's browser or play on the machine's sound output can be given to a
// stand-in instead. The client sets none; test programs set theirs before any test runs, so that
// no test reaches the desktop.
namespace sundrykit {

// Takes a browser launch: the program, its options and the address.
using BrowserStandIn = std::function<void(const std::vector<std::string>& launch)>;
// Takes the path of a sound file to be played.
using SoundStandIn = std::function<void(const std::string& file)>;

// Puts the stand-in in place (an empty one: the machine's own) and answers the one it replaces.
// Set while no other thread starts a browser or a sound.
BrowserStandIn ReplaceBrowserStandIn(BrowserStandIn stand_in);
SoundStandIn ReplaceSoundStandIn(SoundStandIn stand_in);

// The stand-in in place; empty when the machine's own is used.
BrowserStandIn CurrentBrowserStandIn();
SoundStandIn CurrentSoundStandIn();

}  // namespace sundrykit
