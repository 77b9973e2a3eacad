#include "controls/testing/desktop_url_refusal.h"

#include <gtest/gtest.h>

#include <QDesktopServices>

namespace controls_test {
namespace {

constexpr const char* kSchemes[] = {"file", "http", "https"};

}  // namespace

DesktopUrlRefusal::DesktopUrlRefusal() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
}

DesktopUrlRefusal::~DesktopUrlRefusal() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void DesktopUrlRefusal::Open(const QUrl& url) {
    ADD_FAILURE() << "The test opened " << url.toString().toStdString()
                  << " on the desktop.\nGive the code an opener of the test's own.";
}

}  // namespace controls_test
