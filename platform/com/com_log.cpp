#include "platform/com/com_log.h"

namespace com {

Logging& Log() {
    // Never destroyed: objects released during the process's exit may still log.
    static Logging* log = [] {
        auto* created = new Logging(false);
        created->SetClassName("ComLayer");
        return created;
    }();
    return *log;
}

}  // namespace com
