#pragma once

#include <QObject>
#include <QUrl>

#include <string>
#include <vector>

namespace controls_test {

// While it lives, takes every address the desktop would open for the program (a file, a web
// page) and fails the running test: code a test drives that far is given an opener of the
// test's own, or a DesktopPages. The run's application holds one.
class DesktopUrlRefusal : public QObject {
    Q_OBJECT

  public:
    DesktopUrlRefusal();
    ~DesktopUrlRefusal() override;

    // Takes the addresses of `scheme` again, from whatever took them meanwhile.
    static void Retake(const char* scheme);

  public slots:
    void Open(const QUrl& url);
};

// While it lives, web pages the program opens on the desktop reach this desktop instead of the
// refusal: it keeps their addresses. One that cannot open pages answers the program as a desktop
// without a browser does: Qt's openUrl answers false, because the handler it calls is missing.
class DesktopPages : public QObject {
    Q_OBJECT

  public:
    explicit DesktopPages(bool opens = true);
    ~DesktopPages() override;

    const std::vector<std::string>& opened() const { return opened_; }

  public slots:
    void Open(const QUrl& url);

  private:
    std::vector<std::string> opened_;
};

}  // namespace controls_test
