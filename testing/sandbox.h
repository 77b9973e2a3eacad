#pragma once

#include <filesystem>
#include <string>

// The sandbox of a test program: a folder of the build named for the program. Every test runs
// with the registry store, the home and the home's config, data, state and cache folders there,
// and the program writes nowhere but in the build and the temporary folder.
namespace testing_support {

// Points the variables at `build`/test-sandbox/`program`. Then, where the kernel can (Landlock),
// refuses every later write outside `build`, the temporary folder, /dev/null and /dev/full, for
// this process and every program it starts: a write to the user's home fails as the writer's own
// error. A test that leaves one of the variables changed fails at its end, and the variable is
// set back. Called by the test main before any other thread starts. Answers the sandbox.
std::filesystem::path EnterSandbox(const std::filesystem::path& build, const std::string& program);

// Fails the running test for each variable of the sandbox that is no longer as it was set, and
// sets it back; run at the end of every test.
void CheckSandboxEnvironment();

}  // namespace testing_support
