#pragma once

namespace System {

// The last component that Uri::GetLeftPart keeps.
enum class UriPartial {
    Scheme = 0,
    Authority = 1,
    Path = 2,
    Query = 3,
};

}  // namespace System
