#include "runtime/EventArgs.h"

namespace System {

constinit const EventArgs EventArgs::Empty;

}  // namespace System
