// Draws pictures of one module into a folder, one PNG file per resource id:
//   quillory_art <module> <folder> <id>...
#include "assets/generator/art_catalogue.h"
#include "sundrykit/picture_format.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: quillory_art <module> <folder> <id>...\n");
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
        const QString file = folder.filePath(arguments[i] + ".png");
        if (!picture.save(file, "PNG")) {
            std::fprintf(stderr, "quillory_art: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
