#include "framework/content/AssetNameRules.h"

#include "framework/content/SimpleUppercase.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Microsoft::Xna::Framework::Content::detail {

namespace {

bool EndsWithText(const std::string& text, std::string_view tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWithText(const std::string& text, std::string_view head)
{
    return text.compare(0, head.size(), head) == 0;
}

// Removes the segment before a parent marker together with the marker;
// answers where the next search may start.
std::size_t CollapseParentDirectory(std::string& text, std::size_t position, std::size_t removeLength)
{
    std::size_t start = 0;
    if (!text.empty() && position > 0) {
        const std::size_t slash = text.rfind('/', position - 1);
        if (slash != std::string::npos) {
            start = slash + 1;
        }
    }
    text.erase(start, position + removeLength - start);
    return start > 1 ? start - 1 : 1;
}

void FoldCurrentDirectorySegments(std::string& text)
{
    std::size_t found = text.find("/./");
    while (found != std::string::npos) {
        text.replace(found, 3, "/");
        found = text.find("/./", found + 1);
    }
}

// Steps 4 to 7 of the cleaning; false when the text became too short to fold further.
bool StripDotPrefixesAndSuffixes(std::string& text)
{
    if (text.size() <= 1) {
        return false;
    }
    while (text.size() >= 2 && StartsWithText(text, "./")) {
        text.erase(0, 2);
    }
    if (text.size() <= 1) {
        return false;
    }
    while (text.size() >= 2 && EndsWithText(text, "/.")) {
        if (text == "/.") {
            text = "/";
        } else {
            text.erase(text.size() - 2);
        }
    }
    return text.size() > 1;
}

void FoldParentSegments(std::string& text)
{
    std::size_t index = 1;
    while (index < text.size()) {
        const std::size_t marker = text.find("/../", index);
        if (marker == std::string::npos) {
            break;
        }
        index = CollapseParentDirectory(text, marker, 4);
    }
    if (text.size() > 3 && EndsWithText(text, "/..")) {
        CollapseParentDirectory(text, text.size() - 3, 3);
    }
}

bool IsContinuation(const std::string& text, std::size_t index)
{
    return index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80;
}

unsigned ContinuationBits(const std::string& text, std::size_t index)
{
    return static_cast<unsigned char>(text[index]) & 0x3F;
}

// Decodes one accepted code point at `index`; 0 bytes when the sequence is
// malformed, overlong, a surrogate or out of range.
std::size_t DecodeAcceptedCodePoint(const std::string& text, std::size_t index, char32_t& codePoint)
{
    const unsigned lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0 && IsContinuation(text, index + 1)) {
        codePoint = ((lead & 0x1F) << 6) | ContinuationBits(text, index + 1);
        return codePoint > 0x7F ? 2 : 0;
    }
    if ((lead & 0xF0) == 0xE0 && IsContinuation(text, index + 1) && IsContinuation(text, index + 2)) {
        codePoint = ((lead & 0x0F) << 12) | (ContinuationBits(text, index + 1) << 6) | ContinuationBits(text, index + 2);
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        return codePoint > 0x7FF && !surrogate ? 3 : 0;
    }
    if ((lead & 0xF8) == 0xF0 && IsContinuation(text, index + 1) && IsContinuation(text, index + 2)
        && IsContinuation(text, index + 3)) {
        codePoint = ((lead & 0x07) << 18) | (ContinuationBits(text, index + 1) << 12)
            | (ContinuationBits(text, index + 2) << 6) | ContinuationBits(text, index + 3);
        return codePoint > 0xFFFF && codePoint <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

char32_t FoldForKey(char32_t codePoint)
{
    const char32_t upper = VRA::Internal::SimpleUppercase(codePoint);
    return upper >= U'A' && upper <= U'Z' ? upper - U'A' + U'a' : upper;
}

}  // namespace

std::string CleanAssetName(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    if (!name.empty()) {
        if (name.size() > 2) {
            FoldCurrentDirectorySegments(name);
        }
        if (StripDotPrefixesAndSuffixes(name)) {
            FoldParentSegments(name);
        }
        if (name == ".") {
            name.clear();
        }
    }
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

bool IsXnaAbsoluteCleanPath(const std::string& cleaned)
{
    if (cleaned.find_first_of("\"*:<>?|") != std::string::npos) {
        return true;
    }
    return StartsWithText(cleaned, "\\") || cleaned == ".." || StartsWithText(cleaned, "..\\")
        || cleaned.find("\\..\\") != std::string::npos || (cleaned.size() >= 3 && EndsWithText(cleaned, "\\.."));
}

std::string NormalizeAssetKey(const std::string& name)
{
    std::string cleaned = CleanAssetName(name);
    std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
    std::string key;
    key.reserve(cleaned.size());
    std::size_t index = 0;
    while (index < cleaned.size()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeAcceptedCodePoint(cleaned, index, codePoint);
        if (length == 0) {
            key.push_back(cleaned[index]);
            ++index;
            continue;
        }
        System::detail::AppendUtf8(key, FoldForKey(codePoint));
        index += length;
    }
    return key;
}

}  // namespace Microsoft::Xna::Framework::Content::detail
