#pragma once

namespace gamehost {

// The buttons that end a prompt or a message box.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDRETRY = 4;

}  // namespace gamehost
