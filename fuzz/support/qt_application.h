#pragma once

namespace fuzzing {

// Creates, once, the offscreen QApplication that targets driving Qt objects need.
void EnsureQtApplication();

// Qt's own messages (a decoder's warnings about a damaged picture, say) go unwritten.
void SilenceQtMessages();

}  // namespace fuzzing
