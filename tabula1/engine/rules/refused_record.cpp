/*
 * Writes one refusal line, calling it a message when the type or the length is known and a record
 * when neither is, then appends the reason and `who`.
 */
#include "tabula1/engine/rules/refused_record.h"

#include <string>

namespace engine::records {

void LogRefused(Logging& log, const RefusedBy& by, std::string_view reason, Print who) {
    log << DebugError << std::string(by.operation)
        << (by.type || by.length ? " - Refused message" : " - Refused record");
    if (by.type) {
        log << " " << *by.type;
    }
    if (by.length) {
        log << " of " << static_cast<unsigned long>(*by.length) << " bytes";
    }
    log << ": " << std::string(reason) << std::move(who);
}

}  // namespace engine::records
