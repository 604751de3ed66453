#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace OmbrixDravlin::Game {

// Replaces each placeholder {0} to {9} whose number has an argument by that
// argument. Anything else, an unknown or two-digit placeholder included, is copied
// unchanged; braces have no escape and inserted text is not scanned again.
std::string Format(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace OmbrixDravlin::Game
