#include "runtime/Environment.h"

namespace System {

// Initialised at start-up, not at compile time: clang 14 cannot constant-
// initialise a non-empty libstdc++ string. Static initialisers must not read it.
const std::string Environment::NewLine = "\r\n";

}  // namespace System
