#pragma once

#include "framework/renderers/opengl/StockUniformSlot.h"
#include "framework/renderers/opengl/vudozi/Program.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// One stock program: its GL program, build state, the location of every stock
// uniform and the last value sent to each location, so that a draw sends
// only what changed. The caller has made the program current before writing.
class Prog3D {
public:
    enum ValueKind : std::uint8_t {
        kFloat1 = 1,
        kFloat2 = 2,
        kFloat3 = 3,
        kFloat4 = 4,
        kInt = 5,
        kMatrix3 = 6,
        kMatrix4 = 7
    };

    Prog3D();

    // Looks every stock uniform up in the linked program; absent ones get -1.
    void ResolveLocations();
    [[nodiscard]] int Location(int slot) const noexcept { return locations_[static_cast<std::size_t>(slot)]; }

    void SetUniform(int location, float x);
    void SetUniform(int location, float x, float y);
    void SetUniform(int location, float x, float y, float z);
    void SetUniform(int location, float x, float y, float z, float w);
    void SetUniform(int location, int value);
    void SetUniformMatrix3(int location, const float* columnMajor9);
    void SetUniformMatrix4(int location, const float* columnMajor16);
    void SetUniformMatrix4Array(int location, int count, const float* values);
    void SetUniformVector4Array(int location, int count, const float* values);

    // Whether the value differs from the cached one; records it.
    [[nodiscard]] bool Changed(int location, std::uint8_t kind, const float* values, std::uint8_t count);
    [[nodiscard]] bool ArrayChanged(int location, const float* values, std::uint64_t floatCount);

    // The context is gone: forget the program and the values it held, keep
    // the locations and the count.
    void ForgetAfterContextLoss() noexcept;

    [[nodiscard]] std::uint64_t UploadCount() const noexcept { return uploadCount_; }

    vudozi::Program program;
    bool ready = false;
    // A failed build, remembered so that later draws fail alike without compiling again.
    std::string error;

private:
    struct CachedValue {
        std::uint8_t kind = 0;
        std::uint8_t count = 0;
        std::array<float, 16> values{};
    };
    struct CachedArray {
        int location = -1;
        std::vector<float> values;
    };

    std::array<std::int32_t, kStockUniformSlotCount> locations_{};
    std::vector<CachedValue> valueCache_;
    std::vector<CachedArray> arrayCache_;
    std::uint64_t uploadCount_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
