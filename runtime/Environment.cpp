#include "runtime/Environment.h"

namespace System {

// Constant-initialised, so it is usable from other static initialisers.
constinit const std::string Environment::NewLine = "\r\n";

}  // namespace System
