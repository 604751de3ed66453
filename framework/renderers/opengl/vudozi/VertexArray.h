#pragma once

#include "framework/renderers/opengl/vudozi/Buffer.h"
#include "framework/renderers/opengl/vudozi/GenerationTracked.h"
#include "framework/renderers/opengl/vudozi/VertexAttribute.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <cstdint>

namespace vudozi {

// Owns one GL vertex array object; attribute calls act on the bound vertex array.
class VertexArray final : public detail::GenerationTracked {
public:
    VertexArray() = default;
    ~VertexArray();
    VertexArray(VertexArray&& other) noexcept;
    VertexArray& operator=(VertexArray&& other) noexcept;

    void create();
    void destroy();
    [[nodiscard]] bool is_valid_gl_object() const;

    void bind() const;
    static void unbind();

    // Points the attribute at the bound array buffer; enables it when the description says so.
    void set_attribute(const VertexAttribute& attribute) const;
    void set_attribute_pointer(unsigned location, int size, metagl::DataType type, bool normalized,
        std::uint64_t stride, const void* pointer) const;
    void set_attribute_i_pointer(
        unsigned location, int size, metagl::DataType type, std::uint64_t stride, const void* pointer) const;
    void enable_attribute(unsigned location) const;
    void disable_attribute(unsigned location) const;
    void set_attribute_divisor(unsigned location, unsigned divisor) const;
    void set_attribute_format(
        unsigned location, int size, metagl::DataType type, bool normalized, unsigned relativeOffset) const;
    void set_attribute_i_format(unsigned location, int size, metagl::DataType type, unsigned relativeOffset) const;
    void set_attribute_binding(unsigned location, unsigned binding) const;
    void bind_vertex_buffer(unsigned binding, const Buffer& buffer, std::int64_t offset, std::uint64_t stride) const;
    void set_binding_divisor(unsigned binding, unsigned divisor) const;

    void set_attrib_constant(unsigned location, float x) const;
    void set_attrib_constant(unsigned location, float x, float y) const;
    void set_attrib_constant(unsigned location, float x, float y, float z) const;
    void set_attrib_constant(unsigned location, float x, float y, float z, float w) const;
    void set_attrib_constant(unsigned location, int x, int y, int z, int w) const;
    void set_attrib_constant(unsigned location, unsigned x, unsigned y, unsigned z, unsigned w) const;

    void get_attribute_fv(unsigned location, metagl::VertexAttribParameter parameter, float* values) const;
    void get_attribute_iv(unsigned location, metagl::VertexAttribParameter parameter, int* values) const;
    [[nodiscard]] void* get_attribute_pointer(unsigned location) const;
};

}  // namespace vudozi
