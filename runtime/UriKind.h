#pragma once

namespace System {

// Which kinds of text a Uri constructor accepts. Any other value is refused.
enum class UriKind {
    RelativeOrAbsolute = 0,
    Absolute = 1,
    Relative = 2,
};

}  // namespace System
