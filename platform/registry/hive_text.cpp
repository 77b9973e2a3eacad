/*
 * Writes a KeyNode tree as lines of text and parses it back. After the header line, each key is a
 * K line with its full path of names, then one V line per value (name, type S, D or B, data), then
 * its subkeys; fields are split by tabs. Text fields escape control bytes, DEL and '%' as '%' with
 * two lowercase hex digits, so tabs and newlines never appear raw. ParseHive creates each key by
 * its path and sets V lines on the key of the last K line.
 */
#include "platform/registry/hive_text.h"

#include <charconv>
#include <vector>

namespace registry {
namespace {

constexpr std::string_view kHeader = "quillory-registry 1";
constexpr char kHex[] = "0123456789abcdef";

// A tab, 0x09, becomes "%09", and '%' itself becomes "%25".
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
}

// The byte written as two hex digits at the start of `text`.
std::optional<char> HexByte(std::string_view text) {
    unsigned value = 0;
    if (text.size() < 2) {
        return std::nullopt;
    }
    // Requiring end two characters on rejects text such as "1g", where only the first character is
    // a hex digit.
    auto [end, error] = std::from_chars(text.data(), text.data() + 2, value, 16);
    if (error != std::errc() || end != text.data() + 2) {
        return std::nullopt;
    }
    return static_cast<char>(value);
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A '%' at the end or before fewer than two hex digits makes the whole text invalid; i +=
        // 2 then skips the two digits.
        std::optional<char> byte = HexByte(text.substr(i + 1));
        if (!byte) {
            return std::nullopt;
        }
        out += *byte;
        i += 2;
    }
    return out;
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view text) {
    // An odd count cannot be whole bytes; empty text gives no bytes.
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        std::optional<char> byte = HexByte(text.substr(i));
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t end = line.find('\t', start);
        // substr with npos takes the rest of the line, so "K\ta\tb" gives K, a, b; an empty line
        // gives one empty field, and two tabs in a row give an empty one between.
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

// path holds the names from the root down to key, so the root writes a bare "K"; the push and pop
// around each subkey keep it matching the recursion.
void FormatKey(std::string& out, const KeyNode& key, std::vector<std::string>& path) {
    out += 'K';
    for (const std::string& name : path) {
        out += '\t';
        AppendEscaped(out, name);
    }
    out += '\n';
    for (const KeyNode::Value* value : key.Values()) {
        out += "V\t";
        AppendEscaped(out, value->name);
        if (const auto* text = std::get_if<std::string>(&value->data)) {
            out += "\tS\t";
            AppendEscaped(out, *text);
        } else if (const auto* number = std::get_if<uint32_t>(&value->data)) {
            out += "\tD\t";
            out += std::to_string(*number);
        } else {
            out += "\tB\t";
            // Byte data is written as hex digits with no separators, two per byte.
            for (uint8_t byte : std::get<std::vector<uint8_t>>(value->data)) {
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            }
        }
        out += '\n';
    }
    for (const KeyNode* sub : key.SubKeys()) {
        path.push_back(sub->name());
        FormatKey(out, *sub, path);
        path.pop_back();
    }
}

std::optional<ValueData> ParseData(std::string_view type, std::string_view data) {
    if (type == "S") {
        if (auto text = Unescaped(data)) {
            return ValueData(std::move(*text));
        }
    } else if (type == "D") {
        uint32_t number = 0;
        auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), number);
        // The whole field must be decimal digits; a number past uint32 range fails with
        // result_out_of_range.
        if (error == std::errc() && end == data.data() + data.size() && !data.empty()) {
            return ValueData(number);
        }
    } else if (type == "B") {
        if (auto bytes = FromHex(data)) {
            return ValueData(std::move(*bytes));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string FormatHive(const KeyNode& root) {
    std::string out(kHeader);
    out += '\n';
    std::vector<std::string> path;
    FormatKey(out, root, path);
    return out;
}

std::optional<KeyNode> ParseHive(std::string_view text, std::string* error) {
    // error is written without a null check, so a caller must pass one for any parse that can
    // fail.
    auto fail = [error](size_t line, const char* what) -> std::optional<KeyNode> {
        *error = std::string(what) + " at line " + std::to_string(line);
        return std::nullopt;
    };
    KeyNode root;
    KeyNode* key = nullptr;
    size_t number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Every line, the last one too, must end in '\n'; text that stops mid-line fails here, and
        // empty text skips the loop.
        if (end == std::string_view::npos) {
            return fail(number + 1, "unfinished line");
        }
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++number;
        if (number == 1) {
            if (line != kHeader) {
                return fail(number, "unknown header");
            }
            continue;
        }
        std::vector<std::string_view> fields = Fields(line);
        // Fields always returns at least one field, so fields[0] exists even for an empty line; a
        // K line's depth is its field count less one.
        if (fields[0] == "K") {
            if (fields.size() - 1 > kMaxKeyDepth) {
                return fail(number, "key too deep");
            }
            std::vector<std::string> names;
            for (size_t i = 1; i < fields.size(); ++i) {
                std::optional<std::string> name = Unescaped(fields[i]);
                // A name must unescape, be non-empty, fit kMaxKeyNameLength and hold no backslash.
                if (!name || name->empty() || name->size() > kMaxKeyNameLength ||
                    name->find('\\') != std::string::npos) {
                    return fail(number, "bad key name");
                }
                names.push_back(std::move(*name));
            }
            key = &root.Create(names);
        } else if (fields[0] == "V" && fields.size() == 4 && key) {
            std::optional<std::string> name = Unescaped(fields[1]);
            std::optional<ValueData> data = ParseData(fields[2], fields[3]);
            if (!name || !data) {
                return fail(number, "bad value");
            }
            key->SetValue(*name, std::move(*data));
        } else {
            return fail(number, "unknown line");
        }
    }
    // Reached only when the text was empty.
    if (number == 0) {
        return fail(1, "missing header");
    }
    return root;
}

}  // namespace registry
