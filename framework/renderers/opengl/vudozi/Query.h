#pragma once

#include "framework/renderers/opengl/vudozi/GenerationTracked.h"

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <cstdint>

namespace vudozi {

// Owns one GL query object; create() throws UnsupportedFeatureException
// when the context has no query objects.
class Query final : public detail::GenerationTracked {
public:
    Query() = default;
    ~Query();
    Query(Query&& other) noexcept;
    Query& operator=(Query&& other) noexcept;

    void create();
    void destroy();
    [[nodiscard]] bool is_valid_gl_object() const;

    void begin(metagl::QueryTarget target) const;
    void end(metagl::QueryTarget target) const;
    [[nodiscard]] bool is_result_available() const;
    [[nodiscard]] std::uint32_t result() const;
    [[nodiscard]] std::uint64_t result_u64() const;
};

}  // namespace vudozi
