#include "framework/renderers/opengl/vudozi/Buffer.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <utility>

namespace vudozi {

Buffer::~Buffer()
{
    destroy();
}

Buffer::Buffer(Buffer&& other) noexcept : GenerationTracked(std::move(other)) {}

Buffer& Buffer::operator=(Buffer&& other) noexcept
{
    if (this != &other) {
        destroy();
        take_from(other);
    }
    return *this;
}

void Buffer::create()
{
    if (is_created()) {
        return;
    }
    metagl::BufferId name;
    metagl::glGenBuffers(1, &name);
    adopt_name(name.value());
}

void Buffer::destroy()
{
    if (!is_created()) {
        return;
    }
    const metagl::BufferId name{take_name()};
    metagl::glDeleteBuffers(1, &name);
}

bool Buffer::is_valid_gl_object() const
{
    return is_created() && metagl::glIsBuffer(metagl::BufferId{native_handle()});
}

void Buffer::bind(metagl::BufferTarget target) const
{
    metagl::glBindBuffer(target, metagl::BufferId{native_handle()});
}

void Buffer::bind_base(metagl::BufferTarget target, unsigned index) const
{
    metagl::glBindBufferBase(target, index, metagl::BufferId{native_handle()});
}

void Buffer::bind_range(metagl::BufferTarget target, unsigned index, std::int64_t offset, std::int64_t size) const
{
    metagl::glBindBufferRange(target, index, metagl::BufferId{native_handle()}, offset, size);
}

void Buffer::set_data(const void* data, std::uint64_t size)
{
    set_data(metagl::BufferTarget::ARRAY_BUFFER, data, size);
}

void Buffer::set_data(metagl::BufferTarget target, const void* data, std::uint64_t size)
{
    set_data(target, data, size, metagl::BufferUsage::STATIC_DRAW);
}

void Buffer::set_data(metagl::BufferTarget target, const void* data, std::uint64_t size, metagl::BufferUsage usage)
{
    bind(target);
    metagl::glBufferData(target, static_cast<std::int64_t>(size), data, usage);
}

void Buffer::set_sub_data(const void* data, std::uint64_t size, std::uint64_t offset)
{
    set_sub_data(metagl::BufferTarget::ARRAY_BUFFER, data, size, offset);
}

void Buffer::set_sub_data(metagl::BufferTarget target, const void* data, std::uint64_t size, std::uint64_t offset)
{
    bind(target);
    metagl::glBufferSubData(target, static_cast<std::int64_t>(offset), static_cast<std::int64_t>(size), data);
}

void* Buffer::map_range(metagl::BufferTarget target, std::int64_t offset, std::int64_t length,
    metagl::MapBufferAccessMask access)
{
    bind(target);
    return metagl::glMapBufferRange(target, offset, length, access);
}

void Buffer::flush_mapped_range(metagl::BufferTarget target, std::int64_t offset, std::int64_t length) const
{
    metagl::glFlushMappedBufferRange(target, offset, length);
}

bool Buffer::unmap(metagl::BufferTarget target) const
{
    return metagl::glUnmapBuffer(target) != 0;
}

int Buffer::get_parameter(metagl::BufferTarget target, metagl::BufferParameter parameter) const
{
    metagl::GLint value = 0;
    metagl::glGetBufferParameteriv(target, parameter, &value);
    return value;
}

std::int64_t Buffer::get_parameter64(metagl::BufferTarget target, metagl::BufferParameter parameter) const
{
    metagl::GLint64 value = 0;
    metagl::glGetBufferParameteri64v(target, parameter, &value);
    return value;
}

void* Buffer::get_pointer(metagl::BufferTarget target) const
{
    void* pointer = nullptr;
    metagl::glGetBufferPointerv(target, metagl::BufferPointerParameter::BUFFER_MAP_POINTER, &pointer);
    return pointer;
}

void Buffer::copy_sub_data(metagl::BufferTarget readTarget, metagl::BufferTarget writeTarget,
    std::int64_t readOffset, std::int64_t writeOffset, std::int64_t size)
{
    metagl::glCopyBufferSubData(readTarget, writeTarget, readOffset, writeOffset, size);
}

}  // namespace vudozi
