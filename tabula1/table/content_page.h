#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace table {

// A page opened in a browser process that this program started. Closing ends that process
// only while it still runs as this program's child; a browser that the desktop's opener handed
// the page to (the child already gone) is left alone.
class ContentPage {
  public:
    using Opener = std::function<std::optional<pid_t>(const std::string& address)>;

    ContentPage() = default;
    ~ContentPage();
    ContentPage(const ContentPage&) = delete;
    ContentPage& operator=(const ContentPage&) = delete;

    // True when a process was started.
    bool Open(const std::string& address, const Opener& open);
    bool IsOpen() const { return process_.has_value(); }
    // Ends the process when it still runs, reaps it and forgets it.
    void Close();

  private:
    std::optional<pid_t> process_;
};

}  // namespace table
