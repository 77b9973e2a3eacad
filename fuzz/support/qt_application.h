#pragma once

namespace fuzzing {

// Creates, once, the offscreen QApplication that targets driving Qt objects need.
void EnsureQtApplication();

}  // namespace fuzzing
