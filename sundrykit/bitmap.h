#pragma once

#include <QColor>
#include <QPixmap>
#include <memory>
#include <optional>

#include "logging/logging.h"
#include "sundrykit/bitmap_palette.h"
#include "sundrykit/module_instance.h"

class QByteArray;
class QPainter;

namespace sundrykit {

// A module's picture file (a device-independent bitmap or a PNG) decoded: the picture, null when
// it cannot be decoded, and a bitmap's colour table into `palette` (left as it is otherwise).
QPixmap DecodeModulePicture(const QByteArray& file, Palette& palette);

}  // namespace sundrykit

// A picture resource of a module with its palette, loaded on first use and then kept. Copies
// share the picture; a copy made before loading names the same resource and loads on its own.
// Every Bitmap of the module that names the same picture shares one decoded copy of it, kept in
// the smallest format that draws it unchanged and freed with the last of them; a picture
// compiled in as its pixels is drawn from the module's data instead.
class Bitmap {
  public:
    Bitmap();
    Bitmap(const sundrykit::ModuleInstance& instance, int resource_id);
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    virtual ~Bitmap();

    // Names the picture; a picture already loaded stays.
    void SetResource(const sundrykit::ModuleInstance& instance, int resource_id);
    // Takes over a picture composed elsewhere and marks this object loaded. A non-empty palette
    // (another Bitmap's, say) replaces this object's; an empty one leaves it as it was.
    void Attach(const QPixmap& picture, const sundrykit::Palette& palette = {});

    // The picture, loaded on the first call; a null picture when the resource is missing, which
    // is not looked for again.
    QPixmap Load();
    // Width and height of the picture in pixels, 0 and 0 when it is missing. Before the picture
    // is loaded, a picture kept as its pixels or a whole PNG is measured from its header, without
    // decoding it; any other is loaded. The answer is kept until the picture is loaded.
    void GetSize(int& width, int& height);

    // Draws the whole picture with its top-left corner at (x, y), blended over what lies below.
    void Draw(QPainter& painter, int x, int y);
    // Draws the rectangle of the given size at (source_x, source_y) of the picture at (x, y),
    // blended over what lies below; a width and height of both 0 draw the whole picture.
    // Returns true.
    bool DrawPart(QPainter& painter, int x, int y, int source_x, int source_y, int width,
                  int height);

    // Fills `area` with the painter's pen and brush, then copies the whole picture over it,
    // stretched to the area's size (a plain copy). Returns true.
    bool DrawStretched(QPainter& painter, const QRect& area);
    // Copies the whole picture to (x, y), leaving out its pixels of the colour `key`.
    void DrawTransparent(QPainter& painter, int x, int y, QRgb key);
    // Copies the whole picture to the top left of the painter's device, a plain copy.
    void DrawThroughDC(QPainter& painter);

    const sundrykit::Palette& palette() const { return palette_; }

    // A picture as decoded from its resource.
    struct Decoded;

  private:
    void LoadResource();
    std::shared_ptr<const Decoded> Decode();
    // The size the resource's header gives, none when only decoding tells.
    std::optional<QSize> Measure() const;
    void SetPicture(const QPixmap& picture);

    bool loaded_ = false;
    // Keeps the module's shared copy of the picture while this object holds it.
    std::shared_ptr<const Decoded> decoded_;
    // Made only once loaded, so that a Bitmap may exist before the GUI application.
    std::optional<QPixmap> picture_;
    // The picture's size, once measured or loaded.
    std::optional<QSize> size_;
    sundrykit::Palette palette_;
    sundrykit::ModuleInstance instance_;
    int resource_id_ = 0;
    Logging log_;
};
