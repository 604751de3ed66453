#pragma once

#include <cstddef>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// GL errors that a diagnostic read but did not consume. Reading GL's error
// queue empties it, so a trace that names the pending errors keeps them here
// for the checks that come after it: turning a trace on must not change what
// those checks see. Per thread, like the GL context the errors came from.
class DeferredGlErrors {
public:
    // Moves the errors GL has pending into the kept list (bounded).
    static void Defer();
    // The kept errors, oldest first, after taking in what GL has pending.
    [[nodiscard]] static std::vector<unsigned> Pending();
    // The next pending error, kept ones first; 0 when none.
    [[nodiscard]] static unsigned Take();
    // Reads and drops what GL has pending now, leaving the kept list alone:
    // for errors a diagnostic's own queries raised.
    static void DiscardFresh() noexcept;
    // The context the kept errors came from is gone.
    static void Forget() noexcept;

    static constexpr std::size_t kLimit = 16;
};

}  // namespace VRA::Internal::Renderers::VudoZI
