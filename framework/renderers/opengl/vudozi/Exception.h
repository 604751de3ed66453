#pragma once

#include <stdexcept>
#include <string>

namespace vudozi {

// A failure the wrapper layer detected itself (GL errors stay in GL's error state).
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
};

}  // namespace vudozi
