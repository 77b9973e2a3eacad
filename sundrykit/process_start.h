#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace sundrykit {

// Starts arguments[0] (looked up on PATH) with the rest as its arguments, as they are: no
// shell reads them. The new process inherits no descriptors beyond the standard three.
// Returns its id; the caller reaps it (waitpid). Nothing when it could not be started.
std::optional<pid_t> StartProcess(const std::vector<std::string>& arguments);

// The same, reaped in the background when it ends; true when it was started.
bool StartDetachedProcess(const std::vector<std::string>& arguments);

}  // namespace sundrykit
