// The built client program started as its own process, offscreen, with a web site's command
// line and the test's folders, against the loopback game server program.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "platform/com/module_loader.h"
#include "testing/closed_port.h"
#include "testing/scratch_folder.h"

namespace {

// Every text file under `folder`, read whole.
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

// Waits up to 60 seconds for every text to appear in the files of `folder`;
// a loaded machine starts a process slowly.
bool WaitForLines(const QString& folder, const QStringList& lines) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QString text = ReadAll(folder);
        bool all = true;
        for (const QString& line : lines) {
            all = all && text.contains(line);
        }
        if (all || clock.elapsed() > 60000) {
            return all;
        }
        QThread::msleep(50);
    }
}

// Ends a child process: asked first, then killed; never left behind.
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

class ClientProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* module : {CLIENT_MODULES}) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
    }
    void TearDown() override {
        End(client_);
        End(server_);
    }

    QString Folder(const char* name) const {
        return QString::fromStdString((folder_.path() / name).string());
    }

    // Starts the loopback server; its port, 0 when it did not start.
    uint16_t StartServer() {
        server_.start(TESTSERVER_PROGRAM, {"--log-folder", Folder("server")});
        if (!server_.waitForStarted(5000) || !server_.waitForReadyRead(10000)) {
            return 0;
        }
        return static_cast<uint16_t>(server_.readLine().trimmed().toUInt());
    }

    void StartClient(uint16_t port) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUILLORY_REGISTRY", qgetenv("QUILLORY_REGISTRY"));
        environment.insert("XDG_STATE_HOME", Folder("state"));
        environment.insert("XDG_DATA_HOME", Folder("data"));
        environment.insert("XDG_CONFIG_HOME", Folder("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        client_.setProcessEnvironment(environment);
        client_.start(GAMEHOST_PROGRAM, {"-nAlice", "-ssecret", "-a127.0.0.1",
                                         "-o" + QString::number(port), "-cJS1", "-l"});
        ASSERT_TRUE(client_.waitForStarted(5000));
    }

    void ExpectNoPasswordAnywhere() {
        for (const char* folder : {"state", "data", "config", "server"}) {
            EXPECT_FALSE(ReadAll(Folder(folder)).contains("secret")) << folder;
        }
        EXPECT_FALSE(
            ReadAll(QString::fromLocal8Bit(qgetenv("QUILLORY_REGISTRY"))).contains("secret"));
    }

    testing_support::ScratchFolder folder_;
    QProcess server_;
    QProcess client_;
};

TEST_F(ClientProcess, AWebSiteJoinReachesTheServerAndShowsTheTable) {
    const uint16_t port = StartServer();
    ASSERT_NE(port, 0);
    StartClient(port);
    // The server: Alice's connection, and her join on the table's channel, which it hears only
    // once the channel's 229 has arrived.
    EXPECT_TRUE(WaitForLines(Folder("server"), {"CONNECT: Alice.", "from Alice"}))
        << ReadAll(Folder("server")).toStdString();
    EXPECT_FALSE(ReadAll(Folder("server")).contains("is not for this table"));
    EXPECT_TRUE(WaitForLines(Folder("state"), {"Open - room channel RoomS1 to 127.0.0.1:" +
                                                   QString::number(port) + " as Alice",
                                               "ShowHost - table host shown"}))
        << ReadAll(Folder("state")).toStdString();
    EXPECT_EQ(client_.state(), QProcess::Running);
    End(client_);
    ExpectNoPasswordAnywhere();
}

TEST_F(ClientProcess, WithNothingListeningTheClientSaysSoAndStaysResponsive) {
    StartClient(testing_support::ClosedPort());
    EXPECT_TRUE(WaitForLines(Folder("state"),
                             {"The connection to the server is lost or could not be opened."}))
        << ReadAll(Folder("state")).toStdString();
    EXPECT_EQ(client_.state(), QProcess::Running);
    client_.terminate();
    EXPECT_TRUE(client_.waitForFinished(5000));
    ExpectNoPasswordAnywhere();
}

}  // namespace
