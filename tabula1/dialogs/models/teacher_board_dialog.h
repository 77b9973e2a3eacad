#pragma once

#include <optional>

namespace dialogs {

// The teacher's question for the next board (CTeacherDlg), run modally: opens with `board_id`
// and answers the identifier typed at OK (0 when it is no number), nothing after Cancel.
class TeacherBoardDialog {
  public:
    virtual ~TeacherBoardDialog() = default;
    virtual std::optional<int> Run(int board_id) = 0;
};

}  // namespace dialogs
