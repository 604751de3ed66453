#include "framework/renderers/opengl/vudozi/Exception.h"

namespace vudozi {

Exception::Exception(const std::string& message) : std::runtime_error(message) {}

}  // namespace vudozi
