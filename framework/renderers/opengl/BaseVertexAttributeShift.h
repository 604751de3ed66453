#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/metagl/GlTypes.h"

#include <array>
#include <cstddef>

namespace VRA::Internal::Renderers::VudoZI {

// Applies a positive base vertex without base-vertex draws: while alive, every
// enabled per-vertex attribute of the bound vertex array points baseVertex
// vertices further on. Instance attributes keep their pointers. The array-buffer
// binding is left as it was, both times.
class BaseVertexAttributeShift {
public:
    explicit BaseVertexAttributeShift(int baseVertex);
    ~BaseVertexAttributeShift();
    BaseVertexAttributeShift(const BaseVertexAttributeShift&) = delete;
    BaseVertexAttributeShift& operator=(const BaseVertexAttributeShift&) = delete;

    [[nodiscard]] std::size_t ShiftedCount() const noexcept { return count_; }

private:
    struct Pointer {
        unsigned location = 0;
        metagl::GLint buffer = 0;
        metagl::GLint size = 4;
        metagl::DataType type = metagl::DataType::FLOAT;
        bool normalized = false;
        bool integer = false;
        metagl::GLint stride = 0;
        const unsigned char* address = nullptr;
    };

    static void Point(const Pointer& attribute, const unsigned char* address);
    void RestoreArrayBuffer() const;

    std::array<Pointer, 16> shifted_{};
    std::size_t count_ = 0;
    metagl::GLint arrayBuffer_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
