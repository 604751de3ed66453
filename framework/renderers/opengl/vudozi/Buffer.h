#pragma once

#include "framework/renderers/opengl/vudozi/GenerationTracked.h"

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <cstdint>

namespace vudozi {

// Owns one GL buffer object.
class Buffer final : public detail::GenerationTracked {
public:
    Buffer() = default;
    ~Buffer();
    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;

    void create();
    void destroy();
    [[nodiscard]] bool is_valid_gl_object() const;

    void bind(metagl::BufferTarget target) const;
    void bind_base(metagl::BufferTarget target, unsigned index) const;
    void bind_range(metagl::BufferTarget target, unsigned index, std::int64_t offset, std::int64_t size) const;
    // Fills the buffer through GL_ARRAY_BUFFER with GL_STATIC_DRAW.
    void set_data(const void* data, std::uint64_t size);
    void set_data(metagl::BufferTarget target, const void* data, std::uint64_t size);
    void set_data(metagl::BufferTarget target, const void* data, std::uint64_t size, metagl::BufferUsage usage);
    void set_sub_data(const void* data, std::uint64_t size, std::uint64_t offset);
    void set_sub_data(metagl::BufferTarget target, const void* data, std::uint64_t size, std::uint64_t offset);
    [[nodiscard]] void* map_range(metagl::BufferTarget target, std::int64_t offset, std::int64_t length,
        metagl::MapBufferAccessMask access);
    // These act on whatever buffer is bound to the target.
    void flush_mapped_range(metagl::BufferTarget target, std::int64_t offset, std::int64_t length) const;
    bool unmap(metagl::BufferTarget target) const;
    [[nodiscard]] int get_parameter(metagl::BufferTarget target, metagl::BufferParameter parameter) const;
    [[nodiscard]] std::int64_t get_parameter64(metagl::BufferTarget target, metagl::BufferParameter parameter) const;
    [[nodiscard]] void* get_pointer(metagl::BufferTarget target) const;

    static void copy_sub_data(metagl::BufferTarget readTarget, metagl::BufferTarget writeTarget,
        std::int64_t readOffset, std::int64_t writeOffset, std::int64_t size);
};

}  // namespace vudozi
