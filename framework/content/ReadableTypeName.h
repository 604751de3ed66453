#pragma once

#include <string>
#include <typeinfo>

namespace VRA::Internal {

// The type's name as a reader of a message expects it (demangled).
std::string ReadableTypeName(const std::type_info& type);

}  // namespace VRA::Internal
