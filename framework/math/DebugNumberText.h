#pragma once

#include <initializer_list>
#include <string>

namespace VRA::Internal::Math {

// The debugger text of float components: the standard stream's default
// formatting in the classic locale, separated by single blanks.
std::string FormatDebugSingles(std::initializer_list<float> components);

}  // namespace VRA::Internal::Math
