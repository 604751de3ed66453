#include "framework/content/XnbTypeName.h"

#include <stdexcept>

namespace VRA::Internal::Xnb {

namespace {

using Position = unsigned long long;

void SkipSpaces(std::string_view text, Position& position)
{
    while (position < text.size() && text[position] == ' ') {
        ++position;
    }
}

// "[]", "[,]", "[ , ]": brackets holding only commas and spaces.
void TakeArraySpecifiers(std::string_view text, Position& position, std::string& suffix)
{
    while (position < text.size() && text[position] == '[') {
        Position end = position + 1;
        while (end < text.size() && (text[end] == ',' || text[end] == ' ')) {
            ++end;
        }
        if (end >= text.size() || text[end] != ']') {
            return;
        }
        suffix.append(text.substr(position, end - position + 1));
        position = end + 1;
    }
}

Position ClosingBracket(std::string_view text, Position open)
{
    int depth = 0;
    for (Position index = open; index < text.size(); ++index) {
        if (text[index] == '[') {
            ++depth;
        } else if (text[index] == ']' && --depth == 0) {
            return index;
        }
    }
    throw std::invalid_argument("XnbTypeName: unbalanced brackets in generic argument list.");
}

void TakeGenericArguments(std::string_view text, Position& position, int depth, int maxDepth, XnbTypeName& parsed)
{
    ++position;
    while (true) {
        SkipSpaces(text, position);
        if (position >= text.size() || text[position] != '[') {
            throw std::invalid_argument("XnbTypeName: expected '[' to start a generic argument.");
        }
        const Position close = ClosingBracket(text, position);
        Position inner = 0;
        parsed.genericArguments.push_back(
            Detail::ParseOne(text.substr(position + 1, close - position - 1), inner, depth + 1, maxDepth));
        position = close + 1;
        SkipSpaces(text, position);
        if (position < text.size() && text[position] == ',') {
            ++position;
            continue;
        }
        if (position < text.size() && text[position] == ']') {
            ++position;
            return;
        }
        throw std::invalid_argument("XnbTypeName: expected ',' or ']' after a generic argument.");
    }
}

}  // namespace

std::string XnbTypeName::ToCanonicalString() const
{
    std::string text = name;
    if (!genericArguments.empty()) {
        text += '[';
        for (std::size_t index = 0; index < genericArguments.size(); ++index) {
            text += (index == 0 ? "[" : ",[") + genericArguments[index].ToCanonicalString() + "]";
        }
        text += ']';
    }
    return text + arraySuffix;
}

namespace Detail {

XnbTypeName ParseOne(std::string_view text, unsigned long long& position, int depth, int maxDepth)
{
    if (depth > maxDepth) {
        throw std::invalid_argument(
            "XnbTypeName: exceeds the maximum generic-argument nesting depth (" + std::to_string(maxDepth) + ").");
    }
    XnbTypeName parsed;
    const Position nameEnd = std::min<Position>(text.find_first_of(",[]", position), text.size());
    parsed.name = std::string(text.substr(position, nameEnd - position));
    position = nameEnd;
    TakeArraySpecifiers(text, position, parsed.arraySuffix);
    if (position < text.size() && text[position] == '[') {
        TakeGenericArguments(text, position, depth, maxDepth, parsed);
        TakeArraySpecifiers(text, position, parsed.arraySuffix);
    }
    return parsed;
}

}  // namespace Detail

}  // namespace VRA::Internal::Xnb
