#pragma once

#include <stdexcept>
#include <string>

namespace VRA::Internal {

// The only exception the JSON reader raises for bad input; what() names the
// byte offset where reading stopped.
class JsonParseException final : public std::runtime_error {
public:
    explicit JsonParseException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace VRA::Internal
