#pragma once

#include <atomic>
#include <cstdint>

namespace vudozi {

class Program;

// The program last made current in one context through this record, so that a
// run of draws with the same program sends glUseProgram once. Whoever makes
// another program current without it must call forget().
class ProgramInUse final {
public:
    void use(const Program& program);
    void forget() noexcept;
    // 0 when nothing is known to be current.
    [[nodiscard]] unsigned known_name() const noexcept;

private:
    // Names are per thread's view of the context generation; a stale view only costs one call.
    std::atomic<unsigned> name_{0};
    std::atomic<std::uint64_t> generation_{0};
};

}  // namespace vudozi
