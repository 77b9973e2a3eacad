/*
 * Helpers and a fixture for tests that run the built client and a loopback test server as separate
 * processes. Through the XDG variables, each user gets its own state, data, config and refusal
 * folders under folder_, so the tests read logs back from disk. Waiting means polling those files
 * every 50 ms until a predicate holds or time runs out. SetUp registers the client's modules
 * before any process starts, StartServer reads the port the server prints, and TearDown ends every
 * client and then the server.
 */
#include "gamehost/tests/client_process.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "gamehost/tests/vnc_screen.h"
#include "platform/com/module_loader.h"
#include "platform/qtkit/message_boxes.h"

namespace gamehost_process_test {

// Joins every file below the folder, subfolders included, in iteration order. Unreadable files are
// skipped, and a missing folder gives an empty string.
QString ReadAll(const QString& folder) {
    QString text;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            text += QString::fromUtf8(file.readAll());
        }
    }
    return text;
}

// done is checked before the clock, so it gets at least one call even when seconds is 0.
bool WaitUntil(const std::function<bool()>& done, int seconds) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done()) {
            return true;
        }
        if (clock.elapsed() > seconds * 1000) {
            return false;
        }
        QThread::msleep(50);
    }
}

// Rereads the whole folder on each poll, so the lines may be spread over several files and appear
// in any order.
bool WaitForLines(const QString& folder, const QStringList& lines, int seconds) {
    return WaitUntil(
        [&] {
            const QString text = ReadAll(folder);
            return std::all_of(lines.begin(), lines.end(),
                               [&](const QString& line) { return text.contains(line); });
        },
        seconds);
}

int Count(const QString& text, const QString& part) {
    // QString::count also counts overlapping occurrences.
    return static_cast<int>(text.count(part));
}

// Returns the text from the nth (0-based) occurrence of start up to the next occurrence or the
// end, or an empty string when there are fewer than nth+1. For example, in "aXbXc" with start "X",
// nth 0 gives "Xb", nth 1 gives "Xc", and nth 2 gives an empty string.
QString Part(const QString& text, const QString& start, int nth) {
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i) {
        at = text.indexOf(start, at + 1);
        if (at < 0) {
            return {};
        }
    }
    const qsizetype next = text.indexOf(start, at + 1);
    return text.mid(at, next < 0 ? -1 : next - at);
}

// Sends terminate first and kills only if the process is still running after 5 s; each wait is
// capped at 5 s.
void End(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void SaveScreenshot(const QImage& picture, const QString& name) {
    const QByteArray build = qgetenv("QUILLORY_BUILD_DIR");
    const QString desktop = qEnvironmentVariable("QUILLORY_TEST_DESKTOP");
    // Uses the build folder, or the current folder when it is unset, with the desktop's name
    // appended when it is set, e.g. "adwaita" gives screenshots-adwaita.
    const QString folder = (build.isEmpty() ? QString(".") : QString(build)) +
                           (desktop.isEmpty() ? "/screenshots" : "/screenshots-" + desktop);
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + "/gamehost_" + name + ".png")) << name.toStdString();
}

bool ClickUntil(VncScreen& screen, QPoint point, const std::function<bool()>& done, int seconds) {
    // Up to six clicks, each followed by a full wait, so the worst case lasts six times `seconds`.
    for (int attempt = 0; attempt < 6; ++attempt) {
        screen.Click(point);
        if (WaitUntil(done, seconds)) {
            return true;
        }
    }
    return false;
}

void ClientProcess::SetUp() {
    for (const char* module : {CLIENT_MODULES}) {
        // ASSERT_EQ leaves SetUp at the first module that fails to register.
        ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
    }
}

void ClientProcess::TearDown() {
    // Clients are ended before the server.
    for (auto& [user, process] : clients_) {
        End(*process);
    }
    End(server_);
}

QString ClientProcess::Folder(const QString& name) const {
    return QString::fromStdString((folder_.path() / name.toStdString()).string());
}

QString ClientProcess::Log(const char* folder) const {
    QFile file(Folder(folder) + "/quillory/logs/client.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

namespace {

// Alice's folders keep their plain names; another user's begin with the user's name.
QString UserFolder(const QString& user, const char* kind) {
    return user == "Alice" ? QString(kind) : user + "-" + kind;
}

}  // namespace

QString ClientProcess::ClientLog(const QString& user) const {
    return Log(UserFolder(user, "state").toUtf8().constData());
}

uint16_t ClientProcess::StartServer(const QStringList& options) {
    // The server's first output line is its port. A start or first line that takes longer than the
    // timeouts gives 0, and so does a line that is not a number, since toUInt returns 0 then.
    server_.start(TESTSERVER_PROGRAM, QStringList{"--log-folder", Folder("server")} + options);
    if (!server_.waitForStarted(5000) || !server_.waitForReadyRead(10000)) {
        return 0;
    }
    return static_cast<uint16_t>(server_.readLine().trimmed().toUInt());
}

void ClientProcess::StartClient(uint16_t port, const QStringList& options) {
    StartUser(kUser, port, "-cJS1", options);
}

void ClientProcess::StartUser(const QString& user, uint16_t port, const QString& action,
                              const QStringList& options, const VncDesktop& desktop) {
    // A user keeps one QProcess across starts, and a later StartUser with the same name reuses it.
    std::unique_ptr<QProcess>& process = clients_[user];
    if (process == nullptr) {
        process = std::make_unique<QProcess>();
    }
    StartProgram(
        *process, user,
        QStringList{"-n" + user, "-ssecret", "-a127.0.0.1", "-o" + QString::number(port), action} +
            options + QStringList{"-l"},
        desktop);
}

void ClientProcess::StartProgram(QProcess& process, const QString& user,
                                 const QStringList& arguments, const VncDesktop& desktop) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLORY_REGISTRY", qgetenv("QUILLORY_REGISTRY"));
    environment.insert("XDG_STATE_HOME", Folder(UserFolder(user, "state")));
    environment.insert("XDG_DATA_HOME", Folder(UserFolder(user, "data")));
    environment.insert("XDG_CONFIG_HOME", Folder(UserFolder(user, "config")));
    // Port 0 means no VNC desktop, so the client runs offscreen. Otherwise it draws on a VNC
    // screen of the given size and port.
    environment.insert("QT_QPA_PLATFORM", desktop.port == 0 ? QString("offscreen")
                                                            : QString("vnc:size=%1x%2:port=%3")
                                                                  .arg(desktop.size.width())
                                                                  .arg(desktop.size.height())
                                                                  .arg(desktop.port));
    // The test's own desktop gives the client no scale.
    for (const char* scale : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        environment.remove(scale);
    }
    if (desktop.font_dpi != 0) {
        environment.insert("QT_FONT_DPI", QString::number(desktop.font_dpi));
    }
    // When set, the client's boxes answer themselves with their default button, as ShowMessageBox
    // does. Otherwise the variable is removed, so an inherited value cannot reach the client.
    if (answer_boxes_) {
        environment.insert(qtkit::QtMessageBoxes::kAnswerBoxesVariable, "1");
    } else {
        environment.remove(qtkit::QtMessageBoxes::kAnswerBoxesVariable);
    }
    // The client's sounds and pages, which reach no desktop, are the client's business here.
    environment.insert("QUILLORY_TEST_REFUSALS", Folder(UserFolder(user, "refused")));
    // A run on the dark style of adwaita-qt6 shows the clients on it too.
    if (qEnvironmentVariable("QUILLORY_TEST_DESKTOP").contains("adwaita")) {
        environment.insert("QT_STYLE_OVERRIDE", "Adwaita-Dark");
    }
    process.setProcessEnvironment(environment);
    process.start(GAMEHOST_PROGRAM, arguments);
    // An ASSERT in a void helper leaves only this function, and the calling test goes on.
    ASSERT_TRUE(process.waitForStarted(5000));
}

// Searches Alice's folders, the server's folder and the registry folder for the password that
// StartUser passes as -ssecret.
void ClientProcess::ExpectNoPasswordAnywhere() {
    for (const char* folder : {"state", "data", "config", "server"}) {
        EXPECT_FALSE(ReadAll(Folder(folder)).contains("secret")) << folder;
    }
    EXPECT_FALSE(ReadAll(QString::fromLocal8Bit(qgetenv("QUILLORY_REGISTRY"))).contains("secret"));
}

}  // namespace gamehost_process_test
