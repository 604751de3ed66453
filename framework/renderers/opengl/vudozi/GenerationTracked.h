#pragma once

#include <cstdint>

namespace vudozi::detail {

// One GL name and the context generation it was made in; the state every
// object wrapper shares. Names from an earlier generation died with their context.
class GenerationTracked {
public:
    [[nodiscard]] bool is_created() const noexcept;
    [[nodiscard]] unsigned native_handle() const noexcept;
    [[nodiscard]] bool is_valid_for_current_generation() const noexcept;
    [[nodiscard]] std::uint64_t creation_generation() const noexcept;
    // Forgets the name without GL, for a context that is gone.
    void reset_handle_no_gl() noexcept;

protected:
    GenerationTracked() = default;
    GenerationTracked(GenerationTracked&& other) noexcept;
    GenerationTracked& operator=(GenerationTracked&&) = delete;
    GenerationTracked(const GenerationTracked&) = delete;
    GenerationTracked& operator=(const GenerationTracked&) = delete;
    ~GenerationTracked() = default;

    // Keeps a new name with the current context generation.
    void adopt_name(unsigned name) noexcept;
    // Hands the name to the caller to delete; the generation stays readable.
    [[nodiscard]] unsigned take_name() noexcept;
    void take_from(GenerationTracked& other) noexcept;

private:
    unsigned name_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace vudozi::detail
