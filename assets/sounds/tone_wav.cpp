/*
 * Builds a small WAV file in memory for a sound event. The event's one or two pitches are looked
 * up in kNotes, AddNote turns each pitch into faded sine samples, and ToneWav then writes the RIFF
 * header and the samples through Put16, Put32 and PutText. Every multi-byte field goes out low
 * byte first, as RIFF requires. An event not in the table gets one 600 Hz note.
 */
#include "assets/sounds/tone_wav.h"

#include <cmath>
#include <numbers>
#include <string>

namespace art {

namespace {

constexpr int kRate = 22050;

struct Notes {
    std::string_view event;
    double first;
    double second;  // 0: one note
};

constexpr Notes kNotes[] = {
    {"qlBid", 660.0, 880.0},     {"qlAlert", 988.0, 740.0},         {"qlPlayCard", 523.0, 0.0},
    {"qlExplain", 784.0, 988.0}, {"qlJoinRequested", 587.0, 784.0}, {"qlSystemMessage", 440.0, 0.0},
    {"qlFriend", 698.0, 880.0},  {"qlPrivateChat", 830.0, 0.0},     {"qlGameStarts", 523.0, 659.0},
};

// Writes the low byte first; Put32 builds on this by writing the low half, then the high half.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutText(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// One note of `samples` with a short fade at both ends.
void AddNote(std::vector<int16_t>& samples, double frequency, int count) {
    // With one note of 4410 samples, fade is 551: the level rises over the first 551 samples and
    // falls over the last 551, which keeps the ends from clicking.
    const int fade = count / 8;
    for (int i = 0; i < count; ++i) {
        double level = 1.0;
        if (i < fade) {
            level = static_cast<double>(i) / fade;
        } else if (i > count - fade) {
            level = static_cast<double>(count - i) / fade;
        }
        // Scaling by 0.35 keeps the peak near 11468 of the 32767 range.
        const double value =
            std::sin(2.0 * std::numbers::pi * frequency * i / kRate) * level * 0.35;
        samples.push_back(static_cast<int16_t>(value * 32767.0));
    }
}

}  // namespace

std::vector<uint8_t> ToneWav(std::string_view event) {
    Notes notes{event, 600.0, 0.0};
    for (const Notes& known : kNotes) {
        if (known.event == event) {
            notes = known;
        }
    }
    std::vector<int16_t> samples;
    // Either way the tone lasts 4410 samples, or 0.2 s: two notes of 22050 / 10 = 2205 samples
    // each, or one of 22050 / 5.
    const int note = kRate / (notes.second > 0 ? 10 : 5);
    AddNote(samples, notes.first, note);
    if (notes.second > 0) {
        AddNote(samples, notes.second, note);
    }

    const auto data_size = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> wav;
    PutText(wav, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: "WAVE" (4), the fmt chunk (8 + 16)
    // and the data header (8) make 36, plus the samples; for 4410 samples that is 36 + 8820.
    Put32(wav, 36 + data_size);
    PutText(wav, "WAVEfmt ");
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, kRate);
    // The byte rate is the sample rate times 2 bytes per mono 16-bit frame; the next two fields
    // are the block align (2) and the bits per sample (16).
    Put32(wav, kRate * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    PutText(wav, "data");
    Put32(wav, data_size);
    for (const int16_t sample : samples) {
        // The cast keeps the two's-complement bits, so negative samples come out as the
        // little-endian signed values WAV expects.
        Put16(wav, static_cast<uint16_t>(sample));
    }
    return wav;
}

}  // namespace art
