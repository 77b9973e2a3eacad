/*
 * Copies bytes out of the held buffer and moves the read offset on.
 */
#include "sundrykit/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace sundrykit {

HRESULT MemoryByteStream::Read(void* buffer, uint32_t count, uint32_t& read) {
    // offset_ never passes data_.size(), so this cannot wrap. At the end it is 0, and Read answers
    // S_FALSE unless count was 0.
    read = static_cast<uint32_t>(std::min<size_t>(count, data_.size() - offset_));
    if (read > 0) {
        std::memcpy(buffer, data_.data() + offset_, read);
        offset_ += read;
    }
    return read == count ? S_OK : S_FALSE;
}

}  // namespace sundrykit
