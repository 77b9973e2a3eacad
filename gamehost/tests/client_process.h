#pragma once

// The built client program and the loopback game server started as processes of their own,
// each with the test's folders, and what they log.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include "testing/scratch_folder.h"

namespace gamehost_process_test {

// Every text file under `folder`, read whole.
QString ReadAll(const QString& folder);

// Waits up to `seconds` for every text to appear in the files of `folder`; a loaded machine
// starts a process slowly.
bool WaitForLines(const QString& folder, const QStringList& lines, int seconds = 60);

// How often `text` holds `part`.
int Count(const QString& text, const QString& part);

// Waits up to `seconds` for `done` to hold.
bool WaitUntil(const std::function<bool()>& done, int seconds);

// The `nth` (0 first) part of `text` that begins with a line holding `start`, up to the next
// such line or the end; empty when there are fewer.
QString Part(const QString& text, const QString& start, int nth);

// Ends a child process: asked first, then killed; never left behind.
void End(QProcess& process);

// Saves what a screen shows as screenshots/gamehost_<name>.png in the build folder.
void SaveScreenshot(const QImage& picture, const QString& name);

class VncScreen;
// Clicks `point` until `done` holds: a loaded machine shows a control late or drops a click.
// Each try waits `seconds` for the effect, so that a slow answer is not clicked away.
bool ClickUntil(VncScreen& screen, QPoint point, const std::function<bool()>& done,
                int seconds = 10);

// The screen of Qt's VNC platform a client shows its windows on: its port, its size, and the
// desktop's scale as the font resolution that sets it (144 for 150 %; 0: the platform's own).
struct VncDesktop {
    uint16_t port = 0;
    QSize size{1280, 1024};
    int font_dpi = 0;
};

class ClientProcess : public ::testing::Test {
  protected:
    // The user every test starts; its folders are "state", "data" and "config".
    static constexpr const char* kUser = "Alice";

    void SetUp() override;
    void TearDown() override;

    QString Folder(const QString& name) const;
    // The log of the server ("server") or of Alice's client ("state").
    QString Log(const char* folder) const;
    // The log of the client of `user`.
    QString ClientLog(const QString& user) const;

    // Starts the loopback server with `options`; its port, 0 when it did not start.
    uint16_t StartServer(const QStringList& options = {});
    // Starts Alice's client offscreen as a web site does, joined at South of table 1, with
    // `options` after the site's; every message box is logged and answered.
    void StartClient(uint16_t port, const QStringList& options = {});
    // Starts the client of `user` with the site's options and `action` (-cJS1: join at South),
    // then `options`; offscreen, or on `desktop` when it has a port.
    void StartUser(const QString& user, uint16_t port, const QString& action,
                   const QStringList& options, const VncDesktop& desktop = {});
    QProcess& client(const QString& user) { return *clients_.at(user); }
    // Starts `process` as a client of `user`, with `user`'s folders and exactly `arguments`;
    // offscreen, or on `desktop` when it has a port.
    void StartProgram(QProcess& process, const QString& user, const QStringList& arguments,
                      const VncDesktop& desktop = {});

    void ExpectNoPasswordAnywhere();

    // Whether the clients started next log and answer their message boxes themselves; a test
    // that answers them through the screen clears it.
    bool answer_boxes_ = true;
    testing_support::ScratchFolder folder_;
    QProcess server_;
    std::map<QString, std::unique_ptr<QProcess>> clients_;
    QProcess& client_ = *clients_.emplace(kUser, std::make_unique<QProcess>()).first->second;
};

}  // namespace gamehost_process_test
