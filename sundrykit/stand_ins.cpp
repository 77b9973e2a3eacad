#include "sundrykit/stand_ins.h"

#include <utility>

namespace sundrykit {
namespace {

BrowserStandIn& Browser() {
    static BrowserStandIn stand_in;
    return stand_in;
}

SoundStandIn& Sound() {
    static SoundStandIn stand_in;
    return stand_in;
}

}  // namespace

BrowserStandIn ReplaceBrowserStandIn(BrowserStandIn stand_in) {
    return std::exchange(Browser(), std::move(stand_in));
}

SoundStandIn ReplaceSoundStandIn(SoundStandIn stand_in) {
    return std::exchange(Sound(), std::move(stand_in));
}

BrowserStandIn CurrentBrowserStandIn() {
    return Browser();
}

SoundStandIn CurrentSoundStandIn() {
    return Sound();
}

}  // namespace sundrykit
