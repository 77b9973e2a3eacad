#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The whole content of a file, byte for byte; "" when it cannot be read.
std::string FileText(const std::filesystem::path& file);

}  // namespace testing_support
