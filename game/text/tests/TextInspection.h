#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace OmbrixDravlin::Game::Testing {

// Small readers of translated text for the table checks.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
// The text in quotes with line breaks shown as \n, for failure messages.
std::string Quoted(std::string_view text);
// "U+00DF 'ß'"
std::string DescribeCodePoint(char32_t codePoint);

std::vector<std::string_view> SplitForms(std::string_view text);
// The placeholders {0} to {9} in order of appearance.
std::vector<std::string_view> PlaceholdersOf(std::string_view text);
// A brace that is not part of a {digit} placeholder.
bool HasStrayBrace(std::string_view text);

std::size_t LeadingBlanks(std::string_view text);
std::size_t TrailingBlanks(std::string_view text);
// Lengths of the runs of two or more blanks, in order.
std::vector<std::size_t> BlankRuns(std::string_view text);

bool IsCapitalLetter(char32_t c);
bool IsSmallLetter(char32_t c);

// What a text begins with once leading blanks and opening marks are passed.
enum class Opening { Capital, Small, Placeholder, Other };
Opening OpeningOf(std::string_view text);

}  // namespace OmbrixDravlin::Game::Testing
