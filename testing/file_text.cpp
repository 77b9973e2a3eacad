/*
 * Streams the whole buffer of the file, opened in binary mode, into a string, so no bytes are
 * translated.
 */
#include "testing/file_text.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
