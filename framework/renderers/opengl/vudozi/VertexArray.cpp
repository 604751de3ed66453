#include "framework/renderers/opengl/vudozi/VertexArray.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/Buffer.h"

#include <utility>

namespace vudozi {

VertexArray::~VertexArray()
{
    destroy();
}

VertexArray::VertexArray(VertexArray&& other) noexcept : GenerationTracked(std::move(other)) {}

VertexArray& VertexArray::operator=(VertexArray&& other) noexcept
{
    if (this != &other) {
        destroy();
        take_from(other);
    }
    return *this;
}

void VertexArray::create()
{
    if (is_created()) {
        return;
    }
    metagl::VertexArrayId name;
    metagl::glGenVertexArrays(1, &name);
    adopt_name(name.value());
}

void VertexArray::destroy()
{
    if (!is_created()) {
        return;
    }
    const metagl::VertexArrayId name{take_name()};
    metagl::glDeleteVertexArrays(1, &name);
}

bool VertexArray::is_valid_gl_object() const
{
    return is_created() && metagl::glIsVertexArray(metagl::VertexArrayId{native_handle()});
}

namespace {

metagl::AttribLocation attribute_at(unsigned location) noexcept
{
    return metagl::AttribLocation{location};
}

metagl::GLboolean vertex_gl_boolean(bool value) noexcept
{
    return value ? 1 : 0;
}

}  // namespace

void VertexArray::bind() const
{
    metagl::glBindVertexArray(metagl::VertexArrayId{native_handle()});
}

void VertexArray::unbind()
{
    metagl::glBindVertexArray(metagl::VertexArrayId{0});
}

void VertexArray::set_attribute(const VertexAttribute& attribute) const
{
    set_attribute_pointer(attribute.location, attribute.components, attribute.type, attribute.normalized,
        attribute.stride, reinterpret_cast<const void*>(attribute.offset));
    if (attribute.enabled) {
        enable_attribute(attribute.location);
    }
}

void VertexArray::set_attribute_pointer(unsigned location, int size, metagl::DataType type, bool normalized,
    std::uint64_t stride, const void* pointer) const
{
    metagl::glVertexAttribPointer(attribute_at(location), size, type, vertex_gl_boolean(normalized),
        static_cast<metagl::GLint>(stride), pointer);
}

void VertexArray::set_attribute_i_pointer(
    unsigned location, int size, metagl::DataType type, std::uint64_t stride, const void* pointer) const
{
    metagl::glVertexAttribIPointer(attribute_at(location), size, type, static_cast<metagl::GLint>(stride), pointer);
}

void VertexArray::enable_attribute(unsigned location) const
{
    metagl::glEnableVertexAttribArray(attribute_at(location));
}

void VertexArray::disable_attribute(unsigned location) const
{
    metagl::glDisableVertexAttribArray(attribute_at(location));
}

void VertexArray::set_attribute_divisor(unsigned location, unsigned divisor) const
{
    metagl::glVertexAttribDivisor(attribute_at(location), divisor);
}

void VertexArray::set_attribute_format(
    unsigned location, int size, metagl::DataType type, bool normalized, unsigned relativeOffset) const
{
    metagl::glVertexAttribFormat(attribute_at(location), size, type, vertex_gl_boolean(normalized), relativeOffset);
}

void VertexArray::set_attribute_i_format(
    unsigned location, int size, metagl::DataType type, unsigned relativeOffset) const
{
    metagl::glVertexAttribIFormat(attribute_at(location), size, type, relativeOffset);
}

void VertexArray::set_attribute_binding(unsigned location, unsigned binding) const
{
    metagl::glVertexAttribBinding(attribute_at(location), binding);
}

void VertexArray::bind_vertex_buffer(
    unsigned binding, const Buffer& buffer, std::int64_t offset, std::uint64_t stride) const
{
    metagl::glBindVertexBuffer(
        binding, metagl::BufferId{buffer.native_handle()}, offset, static_cast<metagl::GLint>(stride));
}

void VertexArray::set_binding_divisor(unsigned binding, unsigned divisor) const
{
    metagl::glVertexBindingDivisor(binding, divisor);
}

void VertexArray::set_attrib_constant(unsigned location, float x) const
{
    metagl::glVertexAttrib1f(attribute_at(location), x);
}

void VertexArray::set_attrib_constant(unsigned location, float x, float y) const
{
    metagl::glVertexAttrib2f(attribute_at(location), x, y);
}

void VertexArray::set_attrib_constant(unsigned location, float x, float y, float z) const
{
    metagl::glVertexAttrib3f(attribute_at(location), x, y, z);
}

void VertexArray::set_attrib_constant(unsigned location, float x, float y, float z, float w) const
{
    metagl::glVertexAttrib4f(attribute_at(location), x, y, z, w);
}

void VertexArray::set_attrib_constant(unsigned location, int x, int y, int z, int w) const
{
    metagl::glVertexAttribI4i(attribute_at(location), x, y, z, w);
}

void VertexArray::set_attrib_constant(unsigned location, unsigned x, unsigned y, unsigned z, unsigned w) const
{
    metagl::glVertexAttribI4ui(attribute_at(location), x, y, z, w);
}

void VertexArray::get_attribute_fv(unsigned location, metagl::VertexAttribParameter parameter, float* values) const
{
    metagl::glGetVertexAttribfv(attribute_at(location), parameter, values);
}

void VertexArray::get_attribute_iv(unsigned location, metagl::VertexAttribParameter parameter, int* values) const
{
    metagl::glGetVertexAttribiv(attribute_at(location), parameter, values);
}

void* VertexArray::get_attribute_pointer(unsigned location) const
{
    void* pointer = nullptr;
    metagl::glGetVertexAttribPointerv(
        attribute_at(location), metagl::VertexAttribParameter::VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    return pointer;
}

}  // namespace vudozi
