/*
 * Maps keys to normal and alternate Bitmap entries. Add only records resource ids, and Get and
 * GetAlternate load through each entry on request.
 */
#include "controls/common/bitmap_store.h"

#include <utility>

namespace controls {

BitmapStore::BitmapStore(sundrykit::ModuleInstance instance) : instance_(std::move(instance)) {}

void BitmapStore::Add(int key, int normal, int alternate) {
    Name(normal_, key, normal);
    Name(alternate_, key, alternate);
}

void BitmapStore::Add(int key, int normal) {
    Name(normal_, key, normal);
}

// operator[] inserts an empty entry for an unknown key, so asking for a key never added grows the
// map and yields the null picture.
QPixmap BitmapStore::Get(int key) {
    return normal_[key].Load();
}

QPixmap BitmapStore::GetAlternate(int key) {
    return alternate_[key].Load();
}

// Both maps share the one module instance given at construction.
void BitmapStore::Name(Entries& entries, int key, int resource_id) {
    entries[key].SetResource(instance_, resource_id);
}

}  // namespace controls
