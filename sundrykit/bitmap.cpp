/*
 * Loads a module's picture resources for drawing with QPainter and shares each decoded picture
 * among all Bitmaps that name it. Load decodes once per object through LoadResource, which first
 * asks the process-wide SharedPictures map and otherwise calls Decode. Decode prefers raw pixels
 * compiled into the module, then a BMP or PNG file. GetSize can answer from headers through
 * Measure without decoding. The draw methods differ in composition mode: a blend over the target,
 * a plain source copy, or a colour-keyed mask.
 */
#include "sundrykit/bitmap.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <map>
#include <mutex>

#include "sundrykit/picture_format.h"
#include "sundrykit/picture_pixels.h"
#include "sundrykit/png_header.h"

// Held by shared_ptr so that SharedPictures can track it through a weak_ptr and free it with the
// last Bitmap.
struct Bitmap::Decoded {
    QPixmap picture;
    sundrykit::Palette palette;
};

namespace {

// A device-independent picture file opens with a 14-byte file header, then the information
// header.
constexpr qsizetype kFileHeaderSize = 14;

QString ResourcePath(const sundrykit::ModuleInstance& instance, int resource_id,
                     const char* extension) {
    // For example, a module named "core", id 12 and "png" give ":/core/bitmaps/12.png".
    return QStringLiteral(":/%1/bitmaps/%2.%3")
        .arg(instance.name)
        .arg(resource_id)
        .arg(QLatin1String(extension));
}

// The bytes of the picture compiled in as its pixels, which lie in the module's data; empty when
// there is none or it is compressed.
QByteArrayView ModulePixels(const sundrykit::ModuleInstance& instance, int resource_id) {
    const QResource pixels(ResourcePath(instance, resource_id, "pixels"));
    // A compressed resource's data() holds compressed bytes, so it cannot be used as pixels.
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return {pixels.data(), pixels.size()};
}

// The pictures of this module that some Bitmap holds, by resource: each is decoded once, however
// many Bitmaps draw it.
class SharedPictures {
  public:
    std::shared_ptr<const Bitmap::Decoded> Find(const QString& key) {
        std::lock_guard lock(mutex_);
        auto found = pictures_.find(key);
        // An entry whose picture every Bitmap has released locks to null and counts as missing.
        return found == pictures_.end() ? nullptr : found->second.lock();
    }

    void Keep(const QString& key, const std::shared_ptr<const Bitmap::Decoded>& decoded) {
        std::lock_guard lock(mutex_);
        // Each store prunes entries whose picture is gone, so the map holds only pictures still in
        // use.
        std::erase_if(pictures_, [](const auto& entry) { return entry.second.expired(); });
        pictures_.insert_or_assign(key, decoded);
    }

  private:
    std::mutex mutex_;
    std::map<QString, std::weak_ptr<const Bitmap::Decoded>> pictures_;
};

SharedPictures& Shared() {
    static auto* pictures = new SharedPictures;  // Bitmaps may go after the module's statics
    return *pictures;
}

}  // namespace

namespace sundrykit {

QPixmap DecodeModulePicture(const QByteArray& file, Palette& palette) {
    // Only a file with the "BM" signature and bytes past the file header gets a palette; for a
    // PNG, `palette` is left unchanged.
    if (file.startsWith("BM") && file.size() > kFileHeaderSize) {
        palette = BuildPalette(
            std::span(reinterpret_cast<const uint8_t*>(file.constData()) + kFileHeaderSize,
                      static_cast<size_t>(file.size() - kFileHeaderSize)));
    }
    // NoFormatConversion keeps the format that InSmallestFormat chose.
    return QPixmap::fromImage(InSmallestFormat(QImage::fromData(file)), Qt::NoFormatConversion);
}

}  // namespace sundrykit

Bitmap::Bitmap() {
    log_.SetClassName("Bitmap");
}

Bitmap::Bitmap(const sundrykit::ModuleInstance& instance, int resource_id)
    : instance_(instance), resource_id_(resource_id) {
    log_.SetClassName("Bitmap");
}

Bitmap::~Bitmap() = default;

void Bitmap::SetResource(const sundrykit::ModuleInstance& instance, int resource_id) {
    instance_ = instance;
    resource_id_ = resource_id;
    // A picture already loaded keeps its size; otherwise the size measured for the old resource is
    // dropped.
    if (!loaded_) {
        size_.reset();
    }
}

void Bitmap::Attach(const QPixmap& picture, const sundrykit::Palette& palette) {
    SetPicture(picture);
    // Drops this object's hold on the shared decoded copy.
    decoded_.reset();
    if (!palette.isEmpty()) {
        palette_ = palette;
    }
    loaded_ = true;
}

QPixmap Bitmap::Load() {
    if (!loaded_) {
        // Set before loading, so a missing resource is not looked for again.
        loaded_ = true;
        LoadResource();
        if (!picture_) {
            // Sets the size to 0 by 0 for a missing picture, so GetSize finds a size after
            // loading.
            SetPicture(QPixmap());
        }
    }
    return picture_ ? *picture_ : QPixmap();
}

void Bitmap::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    size_ = picture.size();
}

void Bitmap::LoadResource() {
    // The same "name/id" key serves Find and Keep, so every Bitmap of a module that names the
    // resource gets one entry.
    const QString key = instance_.name + QLatin1Char('/') + QString::number(resource_id_);
    decoded_ = Shared().Find(key);
    if (!decoded_) {
        decoded_ = Decode();
        if (!decoded_) {
            return;
        }
        Shared().Keep(key, decoded_);
    }
    SetPicture(decoded_->picture);
    if (!decoded_->palette.isEmpty()) {
        palette_ = decoded_->palette;
    }
}

std::shared_ptr<const Bitmap::Decoded> Bitmap::Decode() {
    // A picture compiled in as its pixels is drawn from the module's data, nothing decoded.
    if (const QByteArrayView pixels = ModulePixels(instance_, resource_id_); !pixels.isEmpty()) {
        auto decoded = std::make_shared<Decoded>();
        decoded->picture =
            QPixmap::fromImage(sundrykit::PictureFromPixels(pixels), Qt::NoFormatConversion);
        // A pixels resource that gives no picture falls through to the picture files.
        if (!decoded->picture.isNull()) {
            return decoded;
        }
    }
    QByteArray data;
    // A BMP file is tried before a PNG; the first one that opens is used.
    for (const char* extension : {"bmp", "png"}) {
        QFile file(ResourcePath(instance_, resource_id_, extension));
        if (file.open(QIODevice::ReadOnly)) {
            data = file.readAll();
            break;
        }
    }
    if (data.isEmpty()) {
        log_.Add(DebugError, "Load - no picture #%d in module '%s'", resource_id_,
                 instance_.name.toUtf8().constData());
        return nullptr;
    }
    auto decoded = std::make_shared<Decoded>();
    decoded->picture = sundrykit::DecodeModulePicture(data, decoded->palette);
    if (decoded->picture.isNull()) {
        log_.Add(DebugError, "Load - picture #%d in module '%s' cannot be decoded", resource_id_,
                 instance_.name.toUtf8().constData());
    }
    // An undecodable picture is still returned and shared, and its null picture makes Load answer
    // null.
    return decoded;
}

std::optional<QSize> Bitmap::Measure() const {
    if (const QByteArrayView pixels = ModulePixels(instance_, resource_id_); !pixels.isEmpty()) {
        const QSize size = sundrykit::PixelsSize(pixels);
        if (size.isValid()) {
            return size;
        }
    }
    // A device-independent bitmap is measured by decoding it.
    if (QResource(ResourcePath(instance_, resource_id_, "bmp")).isValid()) {
        // Answers none so that GetSize loads the picture to learn its size.
        return std::nullopt;
    }
    const QResource png(ResourcePath(instance_, resource_id_, "png"));
    if (!png.isValid()) {
        return std::nullopt;
    }
    const QSize size = sundrykit::PngSize(png.uncompressedData());
    return size.isValid() ? std::optional(size) : std::nullopt;
}

void Bitmap::GetSize(int& width, int& height) {
    if (!size_) {
        size_ = Measure();
    }
    if (!size_) {
        // Load always sets size_ through SetPicture, even for a missing picture, so the lines
        // below can read it.
        Load();
    }
    width = size_->width();
    height = size_->height();
}

void Bitmap::Draw(QPainter& painter, int x, int y) {
    DrawPart(painter, x, y, 0, 0, 0, 0);
}

bool Bitmap::DrawPart(QPainter& painter, int x, int y, int source_x, int source_y, int width,
                      int height) {
    const QPixmap picture = Load();
    if (picture.isNull()) {
        return true;
    }
    // Only both at 0 means the whole picture; a single 0 is drawn as nothing below.
    if (width == 0 && height == 0) {
        width = picture.width();
        height = picture.height();
    }
    // An empty rectangle copies nothing (Qt would read 0 as "to the picture's edge").
    if (width <= 0 || height <= 0) {
        return true;
    }
    // Transparent and translucent pixels let what lies below show through.
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(x, y, picture, source_x, source_y, width, height);
    painter.setCompositionMode(mode);
    return true;
}

bool Bitmap::DrawStretched(QPainter& painter, const QRect& area) {
    painter.drawRect(area);
    const QPixmap picture = Load();
    if (!picture.isNull() && !area.isEmpty()) {
        const QPainter::CompositionMode mode = painter.compositionMode();
        // Source mode replaces the filled area's pixels, alpha included, wherever the picture
        // covers it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(area, picture);
        painter.setCompositionMode(mode);
    }
    return true;
}

void Bitmap::DrawTransparent(QPainter& painter, int x, int y, QRgb key) {
    const QPixmap picture = Load();
    if (picture.isNull()) {
        return;
    }
    QImage masked = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to full on both sides, so only the colour counts: key 0x00FF00FF and pixel
    // 0x80FF00FF both give 0xFFFF00FF, and that pixel becomes fully transparent.
    const QRgb opaque_key = key | 0xFF000000u;
    for (int row = 0; row < masked.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int column = 0; column < masked.width(); ++column) {
            if ((pixels[column] | 0xFF000000u) == opaque_key) {
                pixels[column] = 0;
            }
        }
    }
    painter.drawImage(x, y, masked);
}

void Bitmap::DrawThroughDC(QPainter& painter) {
    const QPixmap picture = Load();
    if (picture.isNull()) {
        return;
    }
    const QPainter::CompositionMode mode = painter.compositionMode();
    // Source mode copies the picture's alpha into the device instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, picture);
    painter.setCompositionMode(mode);
}
