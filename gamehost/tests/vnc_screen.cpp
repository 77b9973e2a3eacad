/*
 * A small test client for the remote framebuffer protocol, version 3.3 with no security, talking
 * to a program on the local machine. Connect must be called first: it retries until the program
 * listens, performs the handshake, reads the screen size, and asks for 32-bit pixels in raw
 * encoding. Click and Key send input events. Grab requests the whole screen and copies the raw
 * rectangles of the reply into a QImage. All traffic goes through Send and Receive, which move
 * whole buffers over the one socket and fail once it is closed.
 */
#include "gamehost/tests/vnc_screen.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>

namespace gamehost_process_test {
namespace {

// A version greeting is always 12 bytes, as in "RFB 003.003\n"; the pixel format block inside the
// server's init message is 16.
constexpr size_t kVersionSize = 12;
constexpr size_t kPixelFormatSize = 16;
constexpr uint8_t kSetPixelFormat = 0;
constexpr uint8_t kSetEncodings = 2;
constexpr uint8_t kUpdateRequest = 3;
constexpr uint8_t kKeyEvent = 4;
constexpr uint8_t kPointerEvent = 5;
constexpr uint8_t kUpdate = 0;
constexpr uint8_t kBell = 2;
constexpr uint8_t kCutText = 3;
constexpr int kBytesPerPixel = 4;
// Mouse down, then up, with the time a hand takes between.
constexpr unsigned long kPressMilliseconds = 40;

// Appends the low 16 bits big-endian, as RFB requires: 0x1234 gives 0x12 then 0x34. Put32 is two
// calls, high half first.
void Put16(std::string& out, uint32_t value) {
    out += static_cast<char>((value >> 8) & 0xff);
    out += static_cast<char>(value & 0xff);
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value >> 16);
    Put16(out, value & 0xffff);
}

uint32_t Get16(const uint8_t* in) {
    return (static_cast<uint32_t>(in[0]) << 8) | in[1];
}

uint32_t Get32(const uint8_t* in) {
    return (Get16(in) << 16) | Get16(in + 2);
}

}  // namespace

VncScreen::~VncScreen() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

bool VncScreen::Connect(uint16_t port, int seconds) {
    QElapsedTimer clock;
    clock.start();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A fresh socket is made on each try because one whose connect failed is closed. Tries repeat
    // every 100 ms until more than `seconds` have passed, so a value of 0 still makes one try.
    for (;;) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket_ >= 0 &&
            ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            break;
        }
        if (socket_ >= 0) {
            ::close(socket_);
            socket_ = -1;
        }
        if (clock.elapsed() > seconds * 1000) {
            return false;
        }
        QThread::msleep(100);
    }
    char version[kVersionSize];
    uint8_t security[4];
    uint8_t init[4 + kPixelFormatSize + 4];
    // The server's version is read and answered with 3.3. The 4-byte security type must be 1
    // (none), then the shared flag 1 is sent. The init message carries width, height, pixel format
    // and the name length.
    if (!Receive(version, sizeof version) || !Send("RFB 003.003\n") ||
        !Receive(security, sizeof security) || Get32(security) != 1 || !Send(std::string(1, 1)) ||
        !Receive(init, sizeof init)) {
        return false;
    }
    width_ = static_cast<int>(Get16(init));
    height_ = static_cast<int>(Get16(init + 2));
    // The desktop name is read only to drain it from the stream.
    std::string name(Get32(init + 4 + kPixelFormatSize), '\0');
    if (!Receive(name.data(), name.size())) {
        return false;
    }
    // 32 bits a pixel, little-endian, true colour: blue, green, red, unused.
    std::string format{static_cast<char>(kSetPixelFormat), 0, 0, 0, 32, 24, 0, 1};
    // Red, green and blue maxima of 255 come first, then shifts 16, 8 and 0 and three padding
    // bytes: 20 bytes in all.
    Put16(format, 255);
    Put16(format, 255);
    Put16(format, 255);
    format += std::string{16, 8, 0, 0, 0, 0};
    // Encoding 0 is raw, the only one Grab can parse.
    std::string encodings{static_cast<char>(kSetEncodings), 0};
    Put16(encodings, 1);
    Put32(encodings, 0);
    return Send(format) && Send(encodings);
}

bool VncScreen::Click(const QPoint& at) {
    const auto pointer = [&](uint8_t buttons) {
        std::string event{static_cast<char>(kPointerEvent), static_cast<char>(buttons)};
        Put16(event, static_cast<uint32_t>(at.x()));
        Put16(event, static_cast<uint32_t>(at.y()));
        return Send(event);
    };
    // The pointer moves to `at` with no button held, then button mask 1 (left) is pressed there.
    if (!pointer(0) || !pointer(1)) {
        return false;
    }
    QThread::msleep(kPressMilliseconds);
    return pointer(0);
}

bool VncScreen::Key(uint32_t keysym) {
    const auto key = [&](bool down) {
        std::string event{static_cast<char>(kKeyEvent), static_cast<char>(down ? 1 : 0), 0, 0};
        Put32(event, keysym);
        return Send(event);
    };
    if (!key(true)) {
        return false;
    }
    QThread::msleep(kPressMilliseconds);
    return key(false);
}

QImage VncScreen::Grab() {
    // The non-incremental request (flag 0, origin 0,0, full size) asks for all of the screen, not
    // just what changed.
    std::string request{static_cast<char>(kUpdateRequest), 0};
    Put16(request, 0);
    Put16(request, 0);
    Put16(request, static_cast<uint32_t>(width_));
    Put16(request, static_cast<uint32_t>(height_));
    if (!Send(request)) {
        return {};
    }
    QImage image(width_, height_, QImage::Format_RGB32);
    // A bell is only its type byte. Cut text has 3 padding bytes and a 4-byte length; its text is
    // read and dropped.
    for (;;) {
        uint8_t type = 0;
        if (!Receive(&type, 1)) {
            return {};
        }
        if (type == kBell) {
            continue;
        }
        if (type == kCutText) {
            uint8_t head[7];
            if (!Receive(head, sizeof head)) {
                return {};
            }
            std::string text(Get32(head + 3), '\0');
            if (!Receive(text.data(), text.size())) {
                return {};
            }
            continue;
        }
        uint8_t head[3];
        if (type != kUpdate || !Receive(head, sizeof head)) {
            return {};
        }
        for (uint32_t count = Get16(head + 1); count > 0; --count) {
            uint8_t rectangle[12];
            // A rectangle header is x, y, width, height and a 32-bit encoding, which must be raw
            // (0).
            if (!Receive(rectangle, sizeof rectangle) || Get32(rectangle + 8) != 0) {
                return {};
            }
            const int x = static_cast<int>(Get16(rectangle));
            const int y = static_cast<int>(Get16(rectangle + 2));
            const int width = static_cast<int>(Get16(rectangle + 4));
            const int height = static_cast<int>(Get16(rectangle + 6));
            if (x + width > width_ || y + height > height_) {
                return {};
            }
            // Raw rows of width×4 bytes go straight into the scan line at byte offset x×4: x 10,
            // width 5 fills bytes 40 to 59.
            for (int row = 0; row < height; ++row) {
                if (!Receive(image.scanLine(y + row) + x * kBytesPerPixel,
                             static_cast<size_t>(width * kBytesPerPixel))) {
                    return {};
                }
            }
        }
        // Only the first update message is used, as the answer to the one request sent.
        return image;
    }
}

// The loop covers partial sends. MSG_NOSIGNAL turns a closed peer into an error return instead of
// SIGPIPE.
bool VncScreen::Send(const std::string& bytes) {
    size_t sent = 0;
    while (socket_ >= 0 && sent < bytes.size()) {
        const ssize_t done =
            ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (done <= 0) {
            return false;
        }
        sent += static_cast<size_t>(done);
    }
    return socket_ >= 0;
}

bool VncScreen::Receive(void* into, size_t size) {
    auto* bytes = static_cast<uint8_t*>(into);
    size_t received = 0;
    while (socket_ >= 0 && received < size) {
        const ssize_t done = ::recv(socket_, bytes + received, size - received, 0);
        // A return of 0 means the peer closed, and it fails just like an error.
        if (done <= 0) {
            return false;
        }
        received += static_cast<size_t>(done);
    }
    return socket_ >= 0;
}

}  // namespace gamehost_process_test
