#pragma once

#include <string>

class QImage;
class QPagedPaintDevice;
class QPrintDialog;

namespace conventioncard {

// Prints one sheet: the two heading lines in a printer's own font, then `picture` stretched
// to the printable width (a null picture prints the heading alone). False when the page could not
// be started; nothing is printed then.
bool PrintCardPage(QPagedPaintDevice& printer, const std::string& heading, const QImage& picture);

// What the print dialog offers first, besides what the system offers: one copy, a page range
// allowed from 1 to 65535, and both its from page and its to page 65535.
void PresetPrintDialog(QPrintDialog& dialog);

}  // namespace conventioncard
