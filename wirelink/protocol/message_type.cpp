/*
 * Maps a type number to its catalogue name by expanding the X-macro list into switch cases;
 * numbers outside the list give an empty view.
 */
#include "wirelink/protocol/message_type.h"

std::string_view MessageTypeName(int32_t type) {
    switch (type) {
#define QUILLORY_MESSAGE_CASE(name, number) \
    case number:                            \
        return #name;
        QUILLORY_MESSAGE_TYPES(QUILLORY_MESSAGE_CASE)
#undef QUILLORY_MESSAGE_CASE
        default:
            return {};
    }
}
