/*
 * Tests Bitmap against the test module's pictures. It covers loading by id with palettes, drawing
 * whole, in part and stretched, alpha blending, and measuring with and without decoding. It also
 * covers what a missing picture does and how copies and separate Bitmaps of one picture share a
 * decoded pixmap. Canvas draws onto a white 8 x 8 image and turns it into rows of letters, so
 * drawn pixels can be compared as strings.
 */
#include "sundrykit/bitmap.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QResource>

namespace {

const sundrykit::ModuleInstance kTestModule{"kittest"};
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Starts from -1, so a GetSize that leaves the values untouched shows as (-1, -1) rather than
// passing as empty.
QSize SizeOf(Bitmap& bitmap) {
    int width = -1;
    int height = -1;
    bitmap.GetSize(width, height);
    return QSize(width, height);
}

// A white 8 x 8 canvas for drawing tests.
class Canvas {
  public:
    Canvas() : image_(8, 8, QImage::Format_ARGB32) { image_.fill(kWhite); }

    QPainter& painter() {
        // Begins painting on first use, so a test can set pen and brush and then draw through
        // several calls on one active painter.
        if (!painter_.isActive()) {
            painter_.begin(&image_);
        }
        return painter_;
    }
    // The canvas after drawing; each row as a string of r, g, b and '.' for white.
    std::vector<std::string> Rows() {
        // Ending the painter finishes the drawing before pixels are read; any colour but the three
        // exact ones reads as '.'.
        painter_.end();
        std::vector<std::string> rows;
        for (int y = 0; y < image_.height(); ++y) {
            std::string row;
            for (int x = 0; x < image_.width(); ++x) {
                const QRgb pixel = image_.pixel(x, y);
                row += pixel == kRed ? 'r' : pixel == kGreen ? 'g' : pixel == kBlue ? 'b' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

  private:
    QImage image_;
    QPainter painter_;
};

TEST(Bitmap, LoadsPicturesOfTheModuleByIdWithTheirPalettes) {
    Bitmap eight_bit(kTestModule, 101);
    EXPECT_EQ(SizeOf(eight_bit), QSize(4, 3));
    EXPECT_EQ(eight_bit.palette().size(), 256);
    EXPECT_EQ(eight_bit.palette()[1], kRed);

    Bitmap true_colour(kTestModule, 102);
    EXPECT_EQ(SizeOf(true_colour), QSize(5, 2));
    EXPECT_TRUE(true_colour.palette().isEmpty());

    Bitmap png(kTestModule, 103);
    EXPECT_EQ(SizeOf(png), QSize(6, 4));

    // SetResource names the picture after construction, and Load then gives a pixmap of its size.
    Bitmap named_later;
    named_later.SetResource(kTestModule, 102);
    EXPECT_EQ(named_later.Load().size(), QSize(5, 2));
}

TEST(Bitmap, DrawsTheWholePictureOrAPart) {
    // Picture 101 is 4 x 3: two rows "rrgg", then "bbbb".
    struct DrawCase {
        const char* label;
        int source_x, source_y, width, height;
        std::vector<std::string> rows;
    };
    // All cases draw at (1, 1). A width and height both 0 draws the whole 4 x 3 picture. A 2 x 2
    // part from (1, 1) takes "rg" and "bb". Width 0 with height 5 draws nothing.
    const DrawCase cases[] = {
        {"0 by 0 is the whole picture",
         0,
         0,
         0,
         0,
         {"........", ".rrgg...", ".rrgg...", ".bbbb...", "........"}},
        {"a part", 1, 1, 2, 2, {"........", ".rg.....", ".bb.....", "........", "........"}},
        {"0 wide and 5 high is nothing",
         0,
         0,
         0,
         5,
         {"........", "........", "........", "........", "........"}},
    };
    for (const DrawCase& c : cases) {
        Bitmap bitmap(kTestModule, 101);
        Canvas canvas;
        EXPECT_TRUE(
            bitmap.DrawPart(canvas.painter(), 1, 1, c.source_x, c.source_y, c.width, c.height))
            << c.label;
        std::vector<std::string> rows = canvas.Rows();
        // Only the top five rows are compared; every case draws within them.
        rows.resize(5);
        EXPECT_EQ(rows, c.rows) << c.label;
    }

    Bitmap bitmap(kTestModule, 101);
    Canvas canvas;
    // At (4, 5) the picture fills columns 4 to 7 of rows 5 to 7.
    bitmap.Draw(canvas.painter(), 4, 5);
    const std::vector<std::string> rows = canvas.Rows();
    EXPECT_EQ(rows[5], "....rrgg");
    EXPECT_EQ(rows[7], "....bbbb");
}

TEST(Bitmap, DrawStretchedFillsTheAreaThenStretchesThePictureOverIt) {
    // Picture 101 (4 x 3) doubled onto 8 x 6; a missing picture leaves the brush's fill.
    Bitmap bitmap(kTestModule, 101);
    Canvas canvas;
    EXPECT_TRUE(bitmap.DrawStretched(canvas.painter(), QRect(0, 1, 8, 6)));
    // A 4 x 3 picture stretched into 8 x 6 doubles each pixel in both directions, starting at row
    // 1.
    EXPECT_EQ(canvas.Rows(),
              (std::vector<std::string>{"........", "rrrrgggg", "rrrrgggg", "rrrrgggg", "rrrrgggg",
                                        "bbbbbbbb", "bbbbbbbb", "........"}));

    Bitmap missing(sundrykit::ModuleInstance{"kitnone"}, 5);
    Canvas filled;
    filled.painter().setPen(Qt::NoPen);
    filled.painter().setBrush(QColor(kBlue));
    // With no picture, the painter's brush fills the 3 x 2 area from (2, 2) and DrawStretched
    // still returns true.
    EXPECT_TRUE(missing.DrawStretched(filled.painter(), QRect(2, 2, 3, 2)));
    const std::vector<std::string> rows = filled.Rows();
    EXPECT_EQ(rows[2], "..bbb...");
    EXPECT_EQ(rows[3], "..bbb...");
    EXPECT_EQ(rows[4], "........");
}

TEST(Bitmap, BlendsTransparentAndTranslucentPixelsOverTheCanvas) {
    // A 3 x 1 picture: clear, half-covering red, solid blue; a card's rounded corner is made
    // of the first two kinds.
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(255, 0, 0, 128));
    picture.setPixel(2, 0, kBlue);
    Bitmap bitmap;
    bitmap.Attach(QPixmap::fromImage(picture));
    QImage canvas(4, 2, QImage::Format_ARGB32);
    canvas.fill(kGreen);
    {
        QPainter painter(&canvas);
        bitmap.Draw(painter, 0, 0);
        // Copies the half-red pixel onto (1, 1), which must blend to the same colour as the pixel
        // drawn at (1, 0).
        bitmap.DrawPart(painter, 1, 1, 1, 0, 1, 1);
    }
    EXPECT_EQ(canvas.pixel(0, 0), kGreen);
    const QColor blended = canvas.pixelColor(1, 0);
    // Half red over full green gives about 128 red and 127 green, and the result stays opaque.
    EXPECT_NEAR(blended.red(), 128, 2);
    EXPECT_NEAR(blended.green(), 127, 2);
    EXPECT_EQ(blended.alpha(), 255);
    EXPECT_EQ(canvas.pixel(2, 0), kBlue);
    EXPECT_EQ(canvas.pixelColor(1, 1), blended);
}

TEST(Bitmap, MissingResourceDrawsNothingAndIsLookedUpOnce) {
    Bitmap missing(sundrykit::ModuleInstance{"kitlate"}, 7);
    EXPECT_EQ(SizeOf(missing), QSize(0, 0));
    Canvas canvas;
    missing.Draw(canvas.painter(), 0, 0);
    EXPECT_EQ(canvas.Rows()[0], "........");

    // The picture appears later: the object that looked already keeps its answer.
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(LATE_PICTURES_RCC)));
    EXPECT_EQ(SizeOf(missing), QSize(0, 0));
    EXPECT_TRUE(missing.Load().isNull());
    // Only a new Bitmap of the same id looks again and finds the 7 x 7 picture.
    Bitmap fresh(sundrykit::ModuleInstance{"kitlate"}, 7);
    EXPECT_EQ(SizeOf(fresh), QSize(7, 7));
    QResource::unregisterResource(QStringLiteral(LATE_PICTURES_RCC));

    Bitmap unnamed;
    EXPECT_EQ(SizeOf(unnamed), QSize(0, 0));
}

TEST(Bitmap, MeasuresAWholePngWithoutDecodingAndABadPictureAsItsLoadGives) {
    // 104 is no picture, 105 a PNG cut short, 106 a whole PNG whose image data is spoilt.
    const struct {
        const char* label;
        int id;
        QSize measured;
        QSize loaded;
    } cases[] = {
        {"a bitmap", 101, QSize(4, 3), QSize(4, 3)},
        {"a PNG", 103, QSize(6, 4), QSize(6, 4)},
        {"no picture", 104, QSize(0, 0), QSize(0, 0)},
        {"a PNG cut short", 105, QSize(0, 0), QSize(0, 0)},
        {"spoilt image data", 106, QSize(6, 4), QSize(0, 0)},
        {"missing", 999, QSize(0, 0), QSize(0, 0)},
    };
    // "measured" is the size before Load and "loaded" the size after it. A whole PNG with spoilt
    // data measures 6 x 4 from its header but loads null. After that it measures 0 x 0 and draws
    // nothing.
    for (const auto& c : cases) {
        Bitmap bitmap(kTestModule, c.id);
        EXPECT_EQ(SizeOf(bitmap), c.measured) << c.label;
        EXPECT_EQ(bitmap.Load().isNull(), c.loaded.isEmpty()) << c.label;
        EXPECT_EQ(SizeOf(bitmap), c.loaded) << c.label;
        Canvas canvas;
        bitmap.Draw(canvas.painter(), 0, 0);
        // The first row stays white exactly when nothing loaded.
        EXPECT_EQ(canvas.Rows()[0] == "........", c.loaded.isEmpty()) << c.label;
    }

    // Naming another picture before loading measures that one.
    Bitmap renamed(kTestModule, 103);
    EXPECT_EQ(SizeOf(renamed), QSize(6, 4));
    renamed.SetResource(kTestModule, 102);
    EXPECT_EQ(SizeOf(renamed), QSize(5, 2));
}

TEST(Bitmap, AttachTakesAComposedPictureAndMayBorrowAPalette) {
    Bitmap owner(kTestModule, 101);
    owner.Load();
    QPixmap composed(3, 2);
    composed.fill(Qt::blue);
    {
        Bitmap borrower(kTestModule, 102);
        // Attach with a palette takes the composed 3 x 2 picture and the owner's palette in place
        // of picture 102's.
        borrower.Attach(composed, owner.palette());
        EXPECT_EQ(SizeOf(borrower), QSize(3, 2));
        EXPECT_EQ(borrower.palette(), owner.palette());
    }
    // The borrower is gone; the owner's palette and picture are whole.
    EXPECT_EQ(owner.palette().size(), 256);
    EXPECT_EQ(SizeOf(owner), QSize(4, 3));

    Bitmap own_palette(kTestModule, 101);
    own_palette.Load();
    // Attach without a palette keeps the 256 entries loaded from picture 101, while the size
    // becomes the composed picture's.
    own_palette.Attach(composed);
    EXPECT_EQ(own_palette.palette().size(), 256);
    EXPECT_EQ(SizeOf(own_palette), QSize(3, 2));
}

TEST(Bitmap, CopiesShareTheLoadedPictureAndOutliveEachOther) {
    auto original = std::make_unique<Bitmap>(kTestModule, 101);
    // Copied before Load, this copy still loads and measures the picture itself after the original
    // is gone.
    Bitmap copy_before_load(*original);
    original->Load();
    Bitmap copy_after_load(*original);
    Bitmap assigned;
    assigned = *original;
    // Equal cache keys show that the copy shares the original's loaded pixmap.
    EXPECT_EQ(copy_after_load.Load().cacheKey(), original->Load().cacheKey());
    original.reset();

    EXPECT_EQ(SizeOf(copy_before_load), QSize(4, 3));
    EXPECT_EQ(copy_before_load.palette().size(), 256);
    Canvas canvas;
    copy_after_load.Draw(canvas.painter(), 0, 0);
    assigned.Draw(canvas.painter(), 4, 0);
    // Both copies draw picture 101's first row, at x 0 and at x 4.
    EXPECT_EQ(canvas.Rows()[0], "rrggrrgg");
}

TEST(Bitmap, BitmapsOfOnePictureShareOneDecodedCopyUntilTheLastGoes) {
    auto first = std::make_unique<Bitmap>(kTestModule, 103);
    auto second = std::make_unique<Bitmap>(kTestModule, 103);
    const qint64 decoded = first->Load().cacheKey();
    EXPECT_EQ(second->Load().cacheKey(), decoded);
    // A different picture decodes to a different pixmap.
    EXPECT_NE(Bitmap(kTestModule, 102).Load().cacheKey(), decoded);
    first.reset();
    // While second still holds picture 103, a new Bitmap gets the same decoded copy; once both are
    // gone, the picture is decoded afresh.
    EXPECT_EQ(Bitmap(kTestModule, 103).Load().cacheKey(), decoded);
    second.reset();
    EXPECT_NE(Bitmap(kTestModule, 103).Load().cacheKey(), decoded);

    // Kept as small as it draws unchanged: three colours take one byte a pixel.
    Bitmap eight_bit(kTestModule, 101);
    EXPECT_EQ(eight_bit.Load().toImage().format(), QImage::Format_Indexed8);
    Canvas canvas;
    eight_bit.Draw(canvas.painter(), 0, 0);
    EXPECT_EQ(canvas.Rows()[0], "rrgg....");
}

}  // namespace
