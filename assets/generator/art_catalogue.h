#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace art {

// The modules whose pictures are drawn here, by their resource prefix.
QStringList ArtModules();

// The resource ids of a module's pictures in ascending order; empty for an unknown module.
std::vector<int> PictureIds(const QString& module);

// Draws picture id of module; a null image when the module has no such picture.
QImage MakePicture(const QString& module, int id);

}  // namespace art
