// A module's picture file decoded by the kit as Bitmap loads it: a bitmap's colour table is read
// within the file, and whatever decodes is drawn in each way the windows draw module pictures.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/files/picture_seeds.h"
#include "fuzz/support/qt_application.h"
#include "fuzz/support/seeds.h"
#include "sundrykit/bitmap.h"

namespace fuzzing {

namespace {

// An indexed picture of `colours` colours saved as a bitmap file: it carries a colour table.
Seed IndexedBitmap(QImage::Format format, int colours) {
    QImage image(7, 5, format);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) {
        table.push_back(qRgb(i * 40 % 256, 255 - i, 255));
    }
    image.setColorTable(table);
    image.fill(colours - 1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return SeedOf(bytes.toStdString());
}

}  // namespace

std::vector<Seed> Seeds() {
    EnsureQtApplication();
    std::vector<Seed> seeds = PictureSeeds();
    seeds.push_back(IndexedBitmap(QImage::Format_Indexed8, 20));
    seeds.push_back(IndexedBitmap(QImage::Format_Mono, 2));
    for (const char* name : {"101.bmp", "102.bmp", "103.png", "late_7.bmp"}) {
        QFile file(QStringLiteral(KIT_TEST_PICTURES "/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", name);
            std::exit(1);
        }
        seeds.push_back(SeedOf(file.readAll().toStdString()));
    }
    return seeds;
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::EnsureQtApplication();
    fuzzing::SilenceQtMessages();
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    sundrykit::Palette palette;
    const QPixmap picture = sundrykit::DecodeModulePicture(file, palette);
    // Each colour of the table takes four bytes of the file.
    if (static_cast<size_t>(palette.size()) * 4 > size) {
        std::abort();
    }
    if (picture.isNull()) {
        return 0;
    }
    Bitmap bitmap;
    bitmap.Attach(picture, palette);
    QImage canvas(48, 48, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::darkGreen);
    QPainter painter(&canvas);
    bitmap.Draw(painter, 2, 2);
    bitmap.DrawPart(painter, 4, 4, picture.width() / 2, picture.height() / 2, 20, 20);
    bitmap.DrawStretched(painter, QRect(0, 0, 30, 20));
    bitmap.DrawThroughDC(painter);
    // Left out: the palette's first colour, or magenta as the room pictures' (pixel by pixel,
    // so only for pictures of up to a million pixels, to keep inputs fast).
    if (static_cast<int64_t>(picture.width()) * picture.height() <= 1 << 20) {
        bitmap.DrawTransparent(painter, 1, 1,
                               palette.isEmpty() ? qRgb(255, 0, 255) : palette.front());
    }
    return 0;
}
