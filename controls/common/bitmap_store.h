#pragma once

#include <map>

#include <QPixmap>

#include "sundrykit/bitmap.h"
#include "sundrykit/module_instance.h"

namespace controls {

// The pictures of a control's owner-drawn buttons: for each key (as a rule a control
// identifier) a normal picture and, optionally, an alternate one shown while the button is
// selected, pressed or switched on. Pictures load on their first request and stay loaded.
class BitmapStore {
  public:
    explicit BitmapStore(sundrykit::ModuleInstance instance);
    BitmapStore(const BitmapStore&) = delete;
    BitmapStore& operator=(const BitmapStore&) = delete;

    // Records resource ids; nothing is loaded. A picture already loaded under the key stays.
    void Add(int key, int normal, int alternate);
    void Add(int key, int normal);

    // The picture, loaded now if it was not yet; a null picture for a key never added.
    QPixmap Get(int key);
    QPixmap GetAlternate(int key);

  private:
    using Entries = std::map<int, Bitmap>;

    void Name(Entries& entries, int key, int resource_id);

    sundrykit::ModuleInstance instance_;
    Entries normal_;
    Entries alternate_;
};

}  // namespace controls
