#include "framework/renderers/opengl/Prog3D.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

// Locations past this are sent every time rather than grow the cache without bound.
constexpr unsigned kLastCachedLocation = 1023;

bool SameBits(const float* a, const float* b, std::size_t count)
{
    return std::memcmp(a, b, count * sizeof(float)) == 0;
}

}  // namespace

Prog3D::Prog3D()
{
    locations_.fill(-1);
}

void Prog3D::ResolveLocations()
{
    for (std::size_t slot = 0; slot < locations_.size(); ++slot) {
        locations_[slot] = program.uniform_location(StockUniformName(slot));
    }
}

bool Prog3D::Changed(int location, std::uint8_t kind, const float* values, std::uint8_t count)
{
    if (location < 0) {
        return false;
    }
    if (static_cast<unsigned>(location) > kLastCachedLocation) {
        return true;
    }
    const auto index = static_cast<std::size_t>(location);
    if (valueCache_.size() <= index) {
        valueCache_.resize(index + 1);
    }
    CachedValue& entry = valueCache_[index];
    if (entry.kind == kind && entry.count == count && SameBits(entry.values.data(), values, count)) {
        return false;
    }
    entry.kind = kind;
    entry.count = count;
    std::copy_n(values, count, entry.values.begin());
    return true;
}

bool Prog3D::ArrayChanged(int location, const float* values, std::uint64_t floatCount)
{
    auto found = std::find_if(arrayCache_.begin(), arrayCache_.end(),
        [location](const CachedArray& entry) { return entry.location == location; });
    if (found == arrayCache_.end()) {
        arrayCache_.push_back({location, {}});
        found = std::prev(arrayCache_.end());
    }
    if (found->values.size() == floatCount && SameBits(found->values.data(), values, floatCount)) {
        return false;
    }
    found->values.assign(values, values + floatCount);
    return true;
}

void Prog3D::SetUniform(int location, float x)
{
    if (Changed(location, kFloat1, &x, 1)) {
        program.set_uniform(location, x);
        ++uploadCount_;
    }
}

void Prog3D::SetUniform(int location, float x, float y)
{
    const float values[] = {x, y};
    if (Changed(location, kFloat2, values, 2)) {
        program.set_uniform(location, x, y);
        ++uploadCount_;
    }
}

void Prog3D::SetUniform(int location, float x, float y, float z)
{
    const float values[] = {x, y, z};
    if (Changed(location, kFloat3, values, 3)) {
        program.set_uniform(location, x, y, z);
        ++uploadCount_;
    }
}

void Prog3D::SetUniform(int location, float x, float y, float z, float w)
{
    const float values[] = {x, y, z, w};
    if (Changed(location, kFloat4, values, 4)) {
        program.set_uniform(location, x, y, z, w);
        ++uploadCount_;
    }
}

void Prog3D::SetUniform(int location, int value)
{
    float bits = 0.0f;
    std::memcpy(&bits, &value, sizeof bits);
    if (Changed(location, kInt, &bits, 1)) {
        program.set_uniform(location, value);
        ++uploadCount_;
    }
}

void Prog3D::SetUniformMatrix3(int location, const float* columnMajor9)
{
    if (Changed(location, kMatrix3, columnMajor9, 9)) {
        program.set_uniform_matrix3(location, columnMajor9, false);
        ++uploadCount_;
    }
}

void Prog3D::SetUniformMatrix4(int location, const float* columnMajor16)
{
    if (Changed(location, kMatrix4, columnMajor16, 16)) {
        program.set_uniform_matrix4(location, columnMajor16, false);
        ++uploadCount_;
    }
}

void Prog3D::SetUniformMatrix4Array(int location, int count, const float* values)
{
    if (location < 0 || count <= 0) {
        return;
    }
    const auto floats = static_cast<std::uint64_t>(count) * 16;
    if (!ArrayChanged(location, values, floats)) {
        return;
    }
    metagl::glUniformMatrix4fv(metagl::UniformLocation{location}, count, 0, values);
    ++uploadCount_;
}

void Prog3D::SetUniformVector4Array(int location, int count, const float* values)
{
    if (location < 0 || count <= 0) {
        return;
    }
    const auto floats = static_cast<std::uint64_t>(count) * 4;
    if (!ArrayChanged(location, values, floats)) {
        return;
    }
    program.set_uniform_fv(location, std::span<const float>(values, floats), 4);
    ++uploadCount_;
}

void Prog3D::ForgetAfterContextLoss() noexcept
{
    program.reset_handle_no_gl();
    ready = false;
    error.clear();
    valueCache_.clear();
    arrayCache_.clear();
}

}  // namespace VRA::Internal::Renderers::VudoZI
