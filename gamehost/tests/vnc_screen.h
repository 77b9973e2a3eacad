#pragma once

#include <cstdint>
#include <string>

#include <QImage>
#include <QPoint>

namespace gamehost_process_test {

// The screen of a client program started on Qt's VNC platform, seen as a person sees it: the
// picture it shows, and clicks and keys sent to it (the remote framebuffer protocol, 3.3, with
// no security and raw pixels).
class VncScreen {
  public:
    VncScreen() = default;
    ~VncScreen();
    VncScreen(const VncScreen&) = delete;
    VncScreen& operator=(const VncScreen&) = delete;

    // Connects to 127.0.0.1:`port`, trying again until the client listens or `seconds` pass.
    bool Connect(uint16_t port, int seconds);
    // A click of the left button at `at`, in screen pixels.
    bool Click(const QPoint& at);
    // A key pressed and let go; `keysym` is an X keysym (0xff0d Return).
    bool Key(uint32_t keysym);
    // The whole screen; a null image when it could not be read.
    QImage Grab();

  private:
    bool Send(const std::string& bytes);
    bool Receive(void* into, size_t size);

    int socket_ = -1;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace gamehost_process_test
