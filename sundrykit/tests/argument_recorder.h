#pragma once

#include <filesystem>
#include <string>

// A stand-in program that writes the arguments it was started with, one a line, into
// "args.txt" next to itself.
class ArgumentRecorder {
  public:
    ArgumentRecorder(const std::filesystem::path& folder, const std::string& name);

    const std::filesystem::path& program() const { return program_; }
    // What the last start wrote; "" before any. Waits for it up to a few seconds when asked.
    std::string Recorded(bool wait = false) const;

  private:
    std::filesystem::path program_;
};
