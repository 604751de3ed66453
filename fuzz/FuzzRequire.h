#pragma once

#include <cstdlib>

namespace VRA::Fuzz {

// A broken property is a finding: abort, so the fuzzer keeps the input.
inline void requireThat(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

}  // namespace VRA::Fuzz
