#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace VRA::Internal::Graphics {

// A bounds-checked walk over a Direct3D 9 effect binary that follows every
// offset, count and object reference before the bytes reach the shader
// translator. It only answers pass or fail, never throws and never reads
// outside the input; its limits bound time and memory on hostile input.
class EffectFrameworkPreflight {
public:
    explicit EffectFrameworkPreflight(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    bool Run();

private:
    using FirstValue = std::optional<std::uint32_t>;
    struct ValueInfo {
        FirstValue first;
        // Samplers: the first value of each of their states.
        std::vector<FirstValue> samplerStates;
    };
    // The first value of each state of one pass.
    using PassInfo = std::vector<FirstValue>;

    bool readAt(std::uint64_t position, std::uint32_t& out) const;
    bool Read(std::uint32_t& out);
    bool remains(std::uint64_t position, std::uint64_t length) const;
    bool addToBudget(std::uint64_t bytes);
    bool readOuterLayout();
    bool readParameters(std::uint32_t count);
    bool readTechniques(std::uint32_t count);
    bool readPasses(std::uint32_t count, std::vector<PassInfo>& passes);
    bool readSmallObjects(std::uint32_t count);
    bool readLargeObjects(std::uint32_t count);
    bool ValidateString(std::uint32_t offset);
    bool ValidateValue(std::uint32_t typeOffset, std::uint32_t valueOffset, int depth, ValueInfo& info);
    bool validateNumeric(std::uint64_t typeAt, std::uint64_t valueAt, std::uint32_t type, std::uint32_t elements,
                         ValueInfo& info);
    bool validateSampler(std::uint64_t valueAt, int depth, ValueInfo& info);
    bool validateObjects(std::uint64_t valueAt, std::uint32_t type, std::uint32_t elements, ValueInfo& info);
    bool validateStruct(std::uint64_t typeAt, std::uint32_t elements);
    bool declareObject(std::uint32_t index, std::uint32_t type);
    bool ValidateAnnotations(std::uint32_t count);
    bool ValidateObjectBlob(std::uint32_t length, bool isText);
    bool validatePreshader(std::uint32_t length);

    const std::vector<std::uint8_t>& bytes_;
    std::uint64_t base_ = 0;
    std::uint64_t cursor_ = 0;
    std::uint32_t valueCount_ = 0;
    std::uint64_t budget_ = 0;
    std::uint64_t structureCount_ = 0;
    // 0 while no value has declared the object's type.
    std::vector<std::uint32_t> objectTypes_;
    std::vector<ValueInfo> parameters_;
    std::vector<std::vector<PassInfo>> techniques_;
};

}  // namespace VRA::Internal::Graphics
