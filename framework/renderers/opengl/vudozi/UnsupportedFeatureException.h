#pragma once

#include "framework/renderers/opengl/vudozi/Exception.h"

namespace vudozi {

// The context lacks what the operation needs.
class UnsupportedFeatureException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vudozi
