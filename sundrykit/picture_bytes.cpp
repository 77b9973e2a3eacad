/*
 * Loads a picture's bytes from a stream and writes them back out to a sink.
 */
#include "sundrykit/picture_bytes.h"

#include <new>
#include <utility>

PictureBytes::~PictureBytes() = default;

HRESULT PictureBytes::ReadFromStream(sundrykit::ByteStream& stream, uint32_t count) {
    // Clearing before any check means every failure path leaves nothing held.
    bytes_.clear();
    // The size limit is checked before anything is allocated.
    if (count > kMaxBytes) {
        return E_OUTOFMEMORY;
    }
    std::vector<uint8_t> data;
    try {
        data.resize(count);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    uint32_t read = 0;
    const HRESULT result = stream.Read(data.data(), count, read);
    // A success code that still delivered fewer bytes is treated as the stream ending early, like
    // S_FALSE.
    if (result == S_FALSE || (SUCCEEDED(result) && read != count)) {
        return E_FAIL;
    }
    if (FAILED(result)) {
        return result;
    }
    bytes_ = std::move(data);
    return result;
}

HRESULT PictureBytes::WriteToStream(sundrykit::ByteSink& stream) const {
    if (bytes_.empty()) {
        return S_OK;
    }
    uint32_t written = 0;
    return stream.Write(bytes_.data(), static_cast<uint32_t>(bytes_.size()), written);
}
