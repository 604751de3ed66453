#pragma once

#include <functional>
#include <string>

namespace vudozi::detail {

// Text GL writes into a buffer of a length it reported: empty for a length
// below 1, else the buffer up to its first NUL.
[[nodiscard]] std::string read_gl_text(int length, const std::function<void(int length, char* buffer)>& fill);

}  // namespace vudozi::detail
