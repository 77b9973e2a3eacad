#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/hresult.h"
#include "sundrykit/byte_stream.h"

// Holds the raw bytes of a picture file (not text); empty when there is none.
class PictureBytes {
  public:
    // Larger pictures are refused as out of memory without allocating.
    static constexpr uint32_t kMaxBytes = 16 * 1024 * 1024;

    virtual ~PictureBytes();

    // Replaces the held bytes with `count` bytes read from the stream: E_OUTOFMEMORY when they
    // cannot be held, E_FAIL when the stream ends early, the stream's failure as it came. After
    // a failure nothing is held.
    HRESULT ReadFromStream(sundrykit::ByteStream& stream, uint32_t count);
    // Writes the held bytes to the stream and answers its result; writes nothing and answers
    // S_OK when none are held.
    HRESULT WriteToStream(sundrykit::ByteSink& stream) const;

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }

  private:
    std::vector<uint8_t> bytes_;
};
