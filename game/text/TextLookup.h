#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace OmbrixDravlin::Game {

// The text of an English key in the current language, or the key itself when the
// language is English or has no row for it. Never allocates after the first call,
// which indexes every table once.
//
// Lifetime: a translation views static storage; a key without a translation is
// returned as a view of the caller's own text, valid as long as that text is.
// Pass string literals, static text or text that outlives the use of the result;
// a temporary std::string is refused at compile time (its text would be gone
// before the caller reads the result).
std::string_view Tr(std::string_view key) noexcept;
std::string_view Tr(const char* key) noexcept;
std::string_view Tr(std::string&& key) = delete;
std::string_view Tr(const std::string&& key) = delete;

// Format(Tr(key), args).
std::string TrFormat(std::string_view key, std::initializer_list<std::string_view> args);

// The singular key's text for a count of exactly 1, else the plural key's text
// (or the form of it that the current language's plural rule picks), formatted
// with args. The count only chooses the text: callers pass it among args.
std::string TrCount(std::string_view singular, std::string_view plural, long long count,
                    std::initializer_list<std::string_view> args);

}  // namespace OmbrixDravlin::Game
