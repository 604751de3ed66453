#pragma once

#include "runtime/AppContext.h"

namespace VraTest {

// Forgets every AppContext switch and data value when the test ends. Nothing
// sets one at start-up, so that is the state the next test expects.
class ScopedAppContext {
public:
    ScopedAppContext() = default;
    ScopedAppContext(const ScopedAppContext&) = delete;
    ScopedAppContext& operator=(const ScopedAppContext&) = delete;
    ~ScopedAppContext() { System::AppContext::ResetForTestingEXT(); }
};

}  // namespace VraTest
