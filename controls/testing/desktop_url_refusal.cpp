/*
 * Routes the desktop's file and web addresses to the one live refusal, whose Open fails the
 * running test, and lets a DesktopPages hold the web schemes for a while. The file-level pointer
 * is the state they share: the refusal's constructor sets it, its destructor clears it, and Retake
 * reads it, so a DesktopPages that dies hands its schemes back to the refusal if one lives, or to
 * nobody.
 */
#include "controls/testing/desktop_url_refusal.h"

#include <gtest/gtest.h>

#include <QDesktopServices>

namespace controls_test {
namespace {

constexpr const char* kSchemes[] = {"file", "http", "https"};
constexpr const char* kPageSchemes[] = {"http", "https"};

// The refusal that Retake hands schemes back to; null while none lives.
DesktopUrlRefusal* refusal = nullptr;

}  // namespace

DesktopUrlRefusal::DesktopUrlRefusal() {
    refusal = this;
    for (const char* scheme : kSchemes) {
        Retake(scheme);
    }
}

DesktopUrlRefusal::~DesktopUrlRefusal() {
    refusal = nullptr;
    for (const char* scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void DesktopUrlRefusal::Retake(const char* scheme) {
    if (refusal != nullptr) {
        // "Open" is the name of the slot that Qt calls with the address.
        QDesktopServices::setUrlHandler(scheme, refusal, "Open");
    } else {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void DesktopUrlRefusal::Open(const QUrl& url) {
    ADD_FAILURE() << "The test opened " << url.toString().toStdString()
                  << " on the desktop.\nGive the code an opener of the test's own.";
}

DesktopPages::DesktopPages(bool opens) {
    for (const char* scheme : kPageSchemes) {
        QDesktopServices::setUrlHandler(scheme, this, opens ? "Open" : "NoBrowser");
    }
}

DesktopPages::~DesktopPages() {
    for (const char* scheme : kPageSchemes) {
        // Only the page schemes go back, because "file" was never taken from the refusal.
        DesktopUrlRefusal::Retake(scheme);
    }
}

void DesktopPages::Open(const QUrl& url) {
    opened_.push_back(url.toString().toStdString());
}

}  // namespace controls_test
