#pragma once

#include <string>

class QImage;
class QPagedPaintDevice;

namespace conventioncard {

// Prints one sheet: the two heading lines in the device's default font, then `picture` stretched
// to the printable width (a null picture prints the heading alone). False when the page could not
// be started; nothing is printed then.
bool PrintCardPage(QPagedPaintDevice& printer, const std::string& heading, const QImage& picture);

}  // namespace conventioncard
