#include "framework/renderers/opengl/BaseVertexAttributeShift.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using metagl::VertexAttribParameter;

metagl::GLint AttributeInteger(unsigned location, VertexAttribParameter parameter)
{
    metagl::GLint value = 0;
    metagl::glGetVertexAttribiv(metagl::AttribLocation{location}, parameter, &value);
    return value;
}

std::int64_t ComponentBytes(metagl::DataType type) noexcept
{
    switch (type) {
    case metagl::DataType::BYTE:
    case metagl::DataType::UNSIGNED_BYTE: return 1;
    case metagl::DataType::SHORT:
    case metagl::DataType::UNSIGNED_SHORT:
    case metagl::DataType::HALF_FLOAT: return 2;
    default: return 4;
    }
}

}  // namespace

BaseVertexAttributeShift::BaseVertexAttributeShift(int baseVertex)
{
    metagl::glGetIntegerv(metagl::GetParameter::ARRAY_BUFFER_BINDING, &arrayBuffer_);
    metagl::GLint maxAttributes = 0;
    metagl::glGetIntegerv(metagl::GetParameter::MAX_VERTEX_ATTRIBS, &maxAttributes);
    const unsigned limit = static_cast<unsigned>(std::clamp<metagl::GLint>(maxAttributes, 0, 16));
    for (unsigned location = 0; location < limit; ++location) {
        if (AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_ENABLED) == 0 ||
            AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_DIVISOR) != 0) {
            continue;
        }
        Pointer attribute;
        attribute.buffer = AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_BUFFER_BINDING);
        if (attribute.buffer == 0) {
            continue;
        }
        attribute.location = location;
        attribute.size = AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_SIZE);
        attribute.type = static_cast<metagl::DataType>(
            AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_TYPE));
        attribute.normalized = AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_NORMALIZED) != 0;
        attribute.integer = AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_INTEGER) != 0;
        attribute.stride = AttributeInteger(location, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_STRIDE);
        void* address = nullptr;
        metagl::glGetVertexAttribPointerv(
            metagl::AttribLocation{location}, VertexAttribParameter::VERTEX_ATTRIB_ARRAY_POINTER, &address);
        attribute.address = static_cast<const unsigned char*>(address);

        const std::int64_t stride =
            attribute.stride != 0 ? attribute.stride : attribute.size * ComponentBytes(attribute.type);
        // Offsets into a buffer, not addresses: plain integer arithmetic.
        const auto shifted = reinterpret_cast<std::uintptr_t>(attribute.address) +
            static_cast<std::uintptr_t>(stride * static_cast<std::int64_t>(baseVertex));
        Point(attribute, reinterpret_cast<const unsigned char*>(shifted));
        shifted_[count_++] = attribute;
    }
    RestoreArrayBuffer();
}

BaseVertexAttributeShift::~BaseVertexAttributeShift()
{
    for (std::size_t i = 0; i < count_; ++i) {
        Point(shifted_[i], shifted_[i].address);
    }
    RestoreArrayBuffer();
}

void BaseVertexAttributeShift::Point(const Pointer& attribute, const unsigned char* address)
{
    metagl::glBindBuffer(metagl::BufferTarget::ARRAY_BUFFER, metagl::BufferId{static_cast<metagl::GLuint>(attribute.buffer)});
    const metagl::AttribLocation location{attribute.location};
    if (attribute.integer) {
        metagl::glVertexAttribIPointer(location, attribute.size, attribute.type, attribute.stride, address);
    } else {
        metagl::glVertexAttribPointer(
            location, attribute.size, attribute.type, attribute.normalized ? 1 : 0, attribute.stride, address);
    }
}

void BaseVertexAttributeShift::RestoreArrayBuffer() const
{
    metagl::glBindBuffer(
        metagl::BufferTarget::ARRAY_BUFFER, metagl::BufferId{static_cast<metagl::GLuint>(arrayBuffer_)});
}

}  // namespace VRA::Internal::Renderers::VudoZI
