#include "framework/platform/tests/PlatformStateWatches.h"
#include "runtime/tests/RuntimeStateWatches.h"
#include "framework/graphics/tests/GraphicsStateWatches.h"
