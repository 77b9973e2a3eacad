#include "tabula1/table/content_page.h"

#include <signal.h>
#include <sys/wait.h>

namespace table {

ContentPage::~ContentPage() {
    Close();
}

bool ContentPage::Open(const std::string& address, const Opener& open) {
    Close();
    process_ = open(address);
    return process_.has_value();
}

void ContentPage::Close() {
    if (!process_) {
        return;
    }
    const pid_t process = *process_;
    process_.reset();
    int status = 0;
    // 0: the child still runs; its id: it ended and is reaped now; -1: not a child of ours.
    if (waitpid(process, &status, WNOHANG) == 0) {
        kill(process, SIGTERM);
        waitpid(process, &status, 0);
    }
}

}  // namespace table
