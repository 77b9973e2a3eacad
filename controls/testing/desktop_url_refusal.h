#pragma once

#include <QObject>
#include <QUrl>

namespace controls_test {

// While it lives, takes every address the desktop would open for the program (a file, a web
// page) and fails the running test: code a test drives that far is given an opener of the
// test's own. The run's application holds one.
class DesktopUrlRefusal : public QObject {
    Q_OBJECT

  public:
    DesktopUrlRefusal();
    ~DesktopUrlRefusal() override;

  public slots:
    void Open(const QUrl& url);
};

}  // namespace controls_test
