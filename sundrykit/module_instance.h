#pragma once

#include <QString>

namespace sundrykit {

// Names the module whose pictures a Bitmap draws. Each module compiles its pictures as Qt
// resources under its own prefix: resource "#<id>" of module "cardfan" is the file
// ":/cardfan/bitmaps/<id>.bmp" (or ".png", or ".pixels" for a picture kept as its pixels).
struct ModuleInstance {
    QString name;
};

}  // namespace sundrykit
