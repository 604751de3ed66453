#include "runtime/tests/RuntimeStateWatches.h"
