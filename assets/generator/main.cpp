// Draws pictures of one module into a folder, one file per resource id: <id>.png, or with
// --pixels <id>.pixels, the picture's pixels as they are drawn (larger, but nothing to decode):
//   quillory_art [--pixels] <module> <folder> <id>...
#include "assets/generator/art_catalogue.h"
#include "sundrykit/picture_format.h"
#include "sundrykit/picture_pixels.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool Write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments();
    const bool pixels = arguments.size() > 1 && arguments[1] == QLatin1String("--pixels");
    if (pixels) {
        arguments.removeAt(1);
    }
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: quillory_art [--pixels] <module> <folder> <id>...\n");
        return 2;
    }
    const QString module = arguments[1];
    const QDir folder(arguments[2]);
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "quillory_art: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (int i = 3; i < arguments.size(); ++i) {
        bool number = false;
        const int id = arguments[i].toInt(&number);
        // Written in the smallest form that draws unchanged: less to decode when it is loaded.
        const QImage picture =
            number ? sundrykit::InSmallestFormat(art::MakePicture(module, id)) : QImage();
        if (picture.isNull()) {
            std::fprintf(stderr, "quillory_art: %s has no picture %s\n", qPrintable(module),
                         qPrintable(arguments[i]));
            return 1;
        }
        const QString file = folder.filePath(arguments[i] + (pixels ? ".pixels" : ".png"));
        if (!(pixels ? Write(file, sundrykit::PixelsFile(picture)) : picture.save(file, "PNG"))) {
            std::fprintf(stderr, "quillory_art: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
