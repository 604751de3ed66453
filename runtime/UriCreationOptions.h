#pragma once

namespace System {

// Accepted by some Uri factories for compatibility; no option changes parsing.
struct UriCreationOptions {};

}  // namespace System
