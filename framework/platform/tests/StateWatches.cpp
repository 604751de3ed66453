#include "framework/platform/tests/PlatformStateWatches.h"
#include "runtime/tests/RuntimeStateWatches.h"
