#pragma once

namespace System {

// The kinds whose names end in IgnoreCase fold ASCII case; culture plays no part.
// Values outside the list are accepted and compare exactly.
enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

}  // namespace System
