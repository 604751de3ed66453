#pragma once

#include <compare>

namespace metagl {

// One GL integer under a type of its own, so that a shader name cannot stand
// where a program name is expected. Same size and layout as the integer.
template <typename Tag, typename Rep>
class StrongValue {
public:
    using rep_type = Rep;

    constexpr StrongValue() noexcept = default;
    constexpr explicit StrongValue(Rep value) noexcept : value_(value) {}

    [[nodiscard]] constexpr Rep value() const noexcept { return value_; }

    friend constexpr bool operator==(const StrongValue&, const StrongValue&) noexcept = default;
    friend constexpr auto operator<=>(const StrongValue&, const StrongValue&) noexcept = default;

private:
    Rep value_ = 0;
};

}  // namespace metagl
