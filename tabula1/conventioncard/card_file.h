#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Card files (".cct"): a header and a card text, in Windows-1252, every line break of the text
// stored through a text-mode stream.
namespace conventioncard {

inline constexpr char kCardFileHeader[] =
    "Convention Card Text File\r\n_________________________\r\n\r\n\r\n";
inline constexpr size_t kMostCardFileCharacters = 10000;

// The bytes on disk for a card text (UTF-8): header plus text with every CR CR LF made a single
// LF, then every LF written as CR LF, in Windows-1252.
std::string CardFileBytes(std::string_view card_text);

// The card text (UTF-8) in a card file's bytes: each CR LF read as LF, at most 10,000 characters,
// then a CR put before every LF. Empty when the characters read are not more than 5,000 and
// fewer than 10,000.
std::string CardTextFromFileBytes(std::string_view file_bytes);

enum class SaveResult {
    Saved,
    CannotOpen,   // the file cannot be opened for writing
    WriteFailed,  // writing or closing it failed part-way
};
SaveResult SaveCardFile(const std::filesystem::path& file, std::string_view card_text);

// Whether the save dialog refuses to return `file`: it exists and is marked read-only or cannot
// be written, or it would be made in a folder that cannot be written.
bool IsReadOnlyFile(const std::filesystem::path& file);

enum class LoadResult {
    Read,
    CannotOpen,  // missing or unreadable
    WrongSize,   // read, but not a card: ignored without a message
};
struct LoadedCard {
    LoadResult result = LoadResult::CannotOpen;
    std::string card_text;
};
LoadedCard LoadCardFile(const std::filesystem::path& file);

}  // namespace conventioncard
