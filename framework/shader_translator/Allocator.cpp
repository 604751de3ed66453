#include "framework/shader_translator/Allocator.h"

#include <cstdlib>

namespace VRA::Shader {

void* AllocatorPair::bytes(size_t count) const
{
    if (count > maxAllocationBytes) {
        return nullptr;
    }
    return allocate(static_cast<int>(count), data);
}

void* AllocatorPair::array(size_t count, size_t size) const
{
    if (size != 0 && count > maxRecords(size)) {
        return nullptr;
    }
    return bytes(count * size);
}

namespace {
// A zero-byte request gets this address: never null, never released.
char zeroByteBlock;
}  // namespace

}  // namespace VRA::Shader

extern "C" void* VRASHADER_internal_malloc(int bytes, void*)
{
    if (bytes == 0) {
        return &VRA::Shader::zeroByteBlock;
    }
    if (bytes < 0) {
        return nullptr;
    }
    return std::malloc(static_cast<size_t>(bytes));
}

extern "C" void VRASHADER_internal_free(void* ptr, void*)
{
    if (ptr == nullptr || ptr == &VRA::Shader::zeroByteBlock) {
        return;
    }
    std::free(ptr);
}
