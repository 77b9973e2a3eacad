/*
 * Routes a chat line received by the session to whichever chat control is showing: the table's
 * ChatMsg first, then the room's Chat. A failing call is turned into an exception and logged, so
 * no error leaves OnChat.
 */
#include "gamehost/gui_atl.h"

#include <exception>

#include "lobby/lobby_interfaces.h"
#include "platform/com/com_error.h"
#include "tabula1/gui/tabula1_interfaces.h"

GuiATL::GuiATL() {
    log_.SetClassName("GuiATL");
}

void GuiATL::OnChat(std::string from, std::string to, unsigned int /*flags*/, std::string text) {
    // SetFrame has not been called yet.
    if (frame_ == nullptr) {
        log_.Add(DebugDetail, "OnChat - no frame yet; line dropped");
        return;
    }
    try {
        if (frame_->windows().IsHostShown(gamehost::FrameWindows::Host::Table) && frame_->table()) {
            com::ThrowIfFailed(frame_->table()->ChatMsg(text, from, to), frame_->table(),
                               IID_ITabula2);
        } else if (frame_->windows().IsHostShown(gamehost::FrameWindows::Host::Room) &&
                   frame_->room()) {
            com::ThrowIfFailed(frame_->room()->Chat(text, from, to), frame_->room(), IID_IRoom);
        }
    } catch (const std::exception& error) {
        log_.Add(DebugError, "OnChat - %s", error.what());
    }
}
