#pragma once

#include <string>

namespace dialogs {

// The modeless notice window (CNonModalMessage).
class NoticeWindow {
  public:
    virtual ~NoticeWindow() = default;
    // Sets the text, shows the window centred over its owner and repaints it.
    virtual void ShowCentred(const std::string& text) = 0;
    virtual void Hide() = 0;
};

// The modeless wait window (CWaitDlg).
class WaitWindow {
  public:
    virtual ~WaitWindow() = default;
    virtual void ShowCentred(const std::string& text) = 0;
    virtual void Hide() = 0;
};

}  // namespace dialogs
