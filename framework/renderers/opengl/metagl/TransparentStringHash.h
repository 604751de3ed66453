#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace metagl::detail {

// Lets a map keyed by std::string be searched with a string view, without building a string.
struct TransparentStringHash {
    using is_transparent = void;

    [[nodiscard]] std::size_t operator()(std::string_view text) const noexcept
    {
        return std::hash<std::string_view>{}(text);
    }
    [[nodiscard]] std::size_t operator()(const std::string& text) const noexcept
    {
        return std::hash<std::string_view>{}(text);
    }
    [[nodiscard]] std::size_t operator()(const char* text) const noexcept
    {
        return std::hash<std::string_view>{}(text);
    }
};

}  // namespace metagl::detail
