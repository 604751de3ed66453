#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace OmbrixDravlin::Game {

// The decimal number at `position` after blanks, with an optional sign; the
// position moves past it. Empty, with the position kept, when there is no
// number there or it does not fit an int.
std::optional<int> ReadLeadingInt(std::string_view text, std::size_t& position);

// The leading decimal number of the text as std::stoi reads it; 0 when there
// is none or it does not fit an int.
int SafeStoi(const std::string& text);

}  // namespace OmbrixDravlin::Game
