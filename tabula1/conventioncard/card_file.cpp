/*
 * Converts card texts to and from the bytes of a card file, and saves, loads and checks files on
 * disk. Writing goes from the card text through CardFileBytes (header, line-break rewriting,
 * Windows-1252) to SaveCardFile. Reading goes from LoadCardFile through CardTextFromFileBytes,
 * which collapses CR LF pairs, enforces the size window and turns the bytes back into UTF-8.
 * IsReadOnlyFile stands apart and only inspects permissions.
 */
#include "tabula1/conventioncard/card_file.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "platform/bytes/codepage.h"

namespace conventioncard {

namespace {

// A read card must hold at least this many characters; together with kMostCardFileCharacters this
// gives the window [5001, 10000).
constexpr size_t kFewestCardFileCharacters = 5001;

// Rewrites every non-overlapping `from`, scanning left to right into a new string, so replaced
// text is never searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start).append(to);
        start = found + from.size();
    }
    result.append(text, start);
    text = std::move(result);
}

}  // namespace

std::string CardFileBytes(std::string_view card_text) {
    std::string text = kCardFileHeader + bytes::Utf8ToCp1252(card_text);
    // With the next pass, "a\r\r\nb" becomes "a\nb" and then "a\r\nb", "a\nb" becomes "a\r\nb",
    // and "a\r\nb" becomes "a\r\r\nb"; the header's own CR LF pairs go through the same passes.
    ReplaceAll(text, "\r\r\n", "\n");
    ReplaceAll(text, "\n", "\r\n");
    return text;
}

std::string CardTextFromFileBytes(std::string_view file_bytes) {
    std::string text;
    // Characters are counted as bytes after collapsing, and gathering stops at 10000, so an
    // oversized file is caught below without being copied whole.
    for (size_t i = 0; i < file_bytes.size() && text.size() < kMostCardFileCharacters; ++i) {
        const bool pair =
            file_bytes[i] == '\r' && i + 1 < file_bytes.size() && file_bytes[i + 1] == '\n';
        text += pair ? '\n' : file_bytes[i];
        i += pair ? 1 : 0;
    }
    // For example, 4,000 characters gathered gives empty, and a file that reaches 10000 gives
    // empty; the header is not stripped, so it counts toward the window.
    if (text.size() < kFewestCardFileCharacters || text.size() >= kMostCardFileCharacters) {
        return {};
    }
    ReplaceAll(text, "\n", "\r\n");
    return bytes::Cp1252ToUtf8(text);
}

SaveResult SaveCardFile(const std::filesystem::path& file, std::string_view card_text) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (stream == nullptr) {
        return SaveResult::CannotOpen;
    }
    const std::string data = CardFileBytes(card_text);
    const bool written = std::fwrite(data.data(), 1, data.size(), stream) == data.size();
    // fclose runs even after a short write, so the stream is always released; "wb" has already
    // truncated the file, so a WriteFailed file may be left partly written.
    const bool closed = std::fclose(stream) == 0;
    return written && closed ? SaveResult::Saved : SaveResult::WriteFailed;
}

bool IsReadOnlyFile(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    // The error_code overload does not throw: a missing or unreachable file gives a status that is
    // not "exists".
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status)) {
        const perms writable = perms::owner_write | perms::group_write | perms::others_write;
        // The file counts as read-only when no write bit is set for anyone, or when this process
        // lacks write access.
        return (status.permissions() & writable) == perms::none ||
               ::access(file.c_str(), W_OK) != 0;
    }
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // A new file in a folder that is missing or is not a directory is not reported as read-only;
    // opening it later fails with CannotOpen.
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK) != 0;
}

LoadedCard LoadCardFile(const std::filesystem::path& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        return {};
    }
    // Each character read comes from at most two bytes (CR LF), so this is enough to see
    // whether the file holds 10,000 characters or more.
    std::string data(2 * kMostCardFileCharacters + 2, '\0');
    // Shrinks the buffer to the bytes actually read, at most 20,002.
    data.resize(std::fread(data.data(), 1, data.size(), stream));
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    // A read error reports CannotOpen, the default result of LoadedCard.
    if (failed) {
        return {};
    }
    std::string text = CardTextFromFileBytes(data);
    if (text.empty()) {
        return {LoadResult::WrongSize, {}};
    }
    return {LoadResult::Read, std::move(text)};
}

}  // namespace conventioncard
