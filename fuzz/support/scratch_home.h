#pragma once

namespace fuzzing {

// Once per run: the registry store and the user's data, config and state folders in a scratch
// folder removed at the end (the store's keys written when the first table opens stay for the
// next inputs, as for a user's next table), and the log at level 0, so that every line is still
// made (and given to a capture) but none is written to a file.
void UseScratchHome();

}  // namespace fuzzing
