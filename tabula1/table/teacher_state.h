#pragma once

namespace table {

// The teaching table as every topic reads it: whether the user is its teacher, whether the
// teacher locked the user's window, and whether the claim button is frozen (while control
// changes and while the students are blocked).
struct TeacherState {
    bool teacher_mode = false;
    bool blocked_by_teacher = false;
    bool frozen = false;
};

}  // namespace table
