#pragma once

#include <string>

namespace VRA::Audio::Mix {

// The last failure of a mixer operation on the calling thread.
class MixError {
public:
    MixError() = delete;

    // Returns false so that a failing operation can end with it.
    static bool Set(std::string text);
    static const std::string& Get();
    static void Clear();
};

}  // namespace VRA::Audio::Mix
