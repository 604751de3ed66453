#pragma once

namespace vudozi {

struct Config {
    // When false, Device::require returns silently for a missing feature.
    bool throw_on_unsupported = true;
    bool validate_calls = false;
    bool track_state = true;
};

}  // namespace vudozi
