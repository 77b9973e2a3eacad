#pragma once

#include <string>
#include <utility>

#include "platform/bytes/byte_reader.h"

// Ends the reading of a received record: a short read or a value out of range (the record's
// Problem) refuses it with the reason in `problem`; otherwise it becomes `out`.
template <typename Record>
bool AcceptRecord(const bytes::ByteReader& reader, Record& record, Record& out,
                  std::string& problem, const char* name) {
    if (!reader.ok()) {
        problem = std::string(name) + " is short";
        return false;
    }
    problem = record.Problem();
    if (!problem.empty()) {
        return false;
    }
    out = std::move(record);
    return true;
}
