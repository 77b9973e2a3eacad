/*
 * The lookup table follows the catalogue order, so the linear scan returns the earlier name for a
 * shared value and an empty view for an unknown one.
 */
#include "tabula1/engine/rules/result_code.h"

namespace engine {

std::string_view ResultCodeName(ResultCode code) {
    struct Entry {
        ResultCode code;
        std::string_view name;
    };
    static constexpr Entry kEntries[] = {
#define QUILLORY_ENGINE_RESULT_ENTRY(name, value) {k##name, #name},
        QUILLORY_ENGINE_RESULTS(QUILLORY_ENGINE_RESULT_ENTRY)
#undef QUILLORY_ENGINE_RESULT_ENTRY
    };
    for (const Entry& entry : kEntries) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    return {};
}

}  // namespace engine
