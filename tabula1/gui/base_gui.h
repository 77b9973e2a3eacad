#pragma once

#include <string>

// Abstract base of every GUI object a session reports to.
class BaseGui {
  public:
    BaseGui() = default;
    BaseGui(const BaseGui&) = default;
    BaseGui& operator=(const BaseGui&) = default;

    // One chat line: sender, destination, flags (0x80 a system line) and text.
    virtual void OnChat(std::string from, std::string to, unsigned int flags, std::string text) = 0;
    virtual bool IsTournament() = 0;

  protected:
    // Not virtual: a GUI object is deleted through its own class.
    ~BaseGui() = default;
};
