#include "framework/graphics/EffectFrameworkPreflight.h"

#include <algorithm>

namespace VRA::Internal::Graphics {

namespace {

constexpr std::uint32_t kPreflightWrappedMagic = 0xBCF00BCFu;
constexpr std::uint32_t kPreflightEffectMagic = 0xFEFF0901u;
constexpr std::uint64_t kPreflightByteBudget = 64ull * 1024 * 1024;
constexpr std::uint32_t kPreflightMaxValues = 65536;
constexpr std::uint32_t kPreflightMaxStructure = 65536;
constexpr std::uint32_t kPreflightMaxCount = 65536;
constexpr int kPreflightMaxDepth = 32;
constexpr std::uint64_t kPreflightMaxStructCells = 16777216;
constexpr std::uint32_t kPreflightParameterReference = 0xFFFFFFFFu;

bool isPreflightPassState(std::uint32_t state)
{
    if (state <= 102) {
        return true;
    }
    switch (state) {
    case 112: case 113: case 114: case 115: case 117: case 118: case 146: case 147: case 160: case 178:
        return true;
    default:
        return false;
    }
}

bool isPreflightTextureType(std::uint32_t type)
{
    return type >= 5 && type <= 9;
}

}  // namespace

bool EffectFrameworkPreflight::readAt(std::uint64_t position, std::uint32_t& out) const
{
    if (!remains(position, 4)) {
        return false;
    }
    const std::uint8_t* p = bytes_.data() + position;
    out = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
          static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return true;
}

bool EffectFrameworkPreflight::Read(std::uint32_t& out)
{
    if (!readAt(cursor_, out)) {
        return false;
    }
    cursor_ += 4;
    return true;
}

bool EffectFrameworkPreflight::remains(std::uint64_t position, std::uint64_t length) const
{
    return position <= bytes_.size() && length <= bytes_.size() - position;
}

bool EffectFrameworkPreflight::addToBudget(std::uint64_t bytes)
{
    if (bytes > kPreflightByteBudget - budget_) {
        return false;
    }
    budget_ += bytes;
    return true;
}

bool EffectFrameworkPreflight::Run()
{
    std::uint32_t parameterCount = 0;
    std::uint32_t techniqueCount = 0;
    std::uint32_t unchecked = 0;
    std::uint32_t objectCount = 0;
    if (!readOuterLayout() || !Read(parameterCount) || !Read(techniqueCount) || !Read(unchecked) ||
        !Read(objectCount)) {
        return false;
    }
    if (parameterCount > 16384 || techniqueCount < 1 || techniqueCount > 4096 || objectCount > kPreflightMaxCount) {
        return false;
    }
    structureCount_ = techniqueCount;
    objectTypes_.assign(objectCount, 0);
    std::uint32_t smallCount = 0;
    std::uint32_t largeCount = 0;
    return readParameters(parameterCount) && readTechniques(techniqueCount) && Read(smallCount) &&
           Read(largeCount) && smallCount <= kPreflightMaxCount && largeCount <= kPreflightMaxCount &&
           readSmallObjects(smallCount) && readLargeObjects(largeCount);
}

bool EffectFrameworkPreflight::readOuterLayout()
{
    std::uint32_t magic = 0;
    if (bytes_.size() < 24 || !readAt(0, magic)) {
        return false;
    }
    std::uint64_t header = 0;
    if (magic == kPreflightWrappedMagic) {
        std::uint32_t at = 0;
        readAt(4, at);
        if (at <= 7 || at % 4 != 0 || at > bytes_.size() - 8) {
            return false;
        }
        header = at;
    } else if (magic != kPreflightEffectMagic) {
        return false;
    }
    std::uint32_t effectMagic = 0;
    std::uint32_t dataLength = 0;
    if (!readAt(header, effectMagic) || effectMagic != kPreflightEffectMagic || !readAt(header + 4, dataLength) ||
        dataLength % 4 != 0) {
        return false;
    }
    base_ = header + 8;
    if (!remains(base_, dataLength)) {
        return false;
    }
    cursor_ = base_ + dataLength;
    return true;
}

bool EffectFrameworkPreflight::readParameters(std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t typeOffset = 0;
        std::uint32_t valueOffset = 0;
        std::uint32_t flags = 0;
        std::uint32_t annotations = 0;
        ValueInfo info;
        if (!Read(typeOffset) || !Read(valueOffset) || !Read(flags) || !Read(annotations) ||
            !ValidateAnnotations(annotations) || !ValidateValue(typeOffset, valueOffset, 0, info)) {
            return false;
        }
        parameters_.push_back(std::move(info));
    }
    return true;
}

bool EffectFrameworkPreflight::readTechniques(std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t name = 0;
        std::uint32_t annotations = 0;
        std::uint32_t passCount = 0;
        if (!Read(name) || !Read(annotations) || !Read(passCount) || !ValidateString(name) || passCount < 1 ||
            passCount > kPreflightMaxCount || structureCount_ + passCount > kPreflightMaxStructure) {
            return false;
        }
        structureCount_ += passCount;
        std::vector<PassInfo> passes;
        if (!ValidateAnnotations(annotations) || !readPasses(passCount, passes)) {
            return false;
        }
        techniques_.push_back(std::move(passes));
    }
    return true;
}

bool EffectFrameworkPreflight::readPasses(std::uint32_t count, std::vector<PassInfo>& passes)
{
    for (std::uint32_t p = 0; p < count; ++p) {
        std::uint32_t name = 0;
        std::uint32_t annotations = 0;
        std::uint32_t stateCount = 0;
        if (!Read(name) || !Read(annotations) || !Read(stateCount) || !ValidateString(name) ||
            stateCount > kPreflightMaxCount || structureCount_ + stateCount > kPreflightMaxStructure) {
            return false;
        }
        structureCount_ += stateCount;
        if (!ValidateAnnotations(annotations)) {
            return false;
        }
        PassInfo states;
        for (std::uint32_t s = 0; s < stateCount; ++s) {
            std::uint32_t stateType = 0;
            std::uint32_t unchecked = 0;
            std::uint32_t typeOffset = 0;
            std::uint32_t valueOffset = 0;
            ValueInfo info;
            if (!Read(stateType) || !isPreflightPassState(stateType) || !Read(unchecked) || !Read(typeOffset) ||
                !Read(valueOffset) || !ValidateValue(typeOffset, valueOffset, 0, info)) {
                return false;
            }
            states.push_back(info.first);
        }
        passes.push_back(std::move(states));
    }
    return true;
}

bool EffectFrameworkPreflight::readSmallObjects(std::uint32_t count)
{
    if (!remains(cursor_, 8ull * count)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t index = 0;
        std::uint32_t length = 0;
        if (!Read(index) || !Read(length) || index >= objectTypes_.size()) {
            return false;
        }
        const std::uint32_t type = objectTypes_[index];
        if (type < 4 || type > 16 || !ValidateObjectBlob(length, type <= 14)) {
            return false;
        }
    }
    return true;
}

bool EffectFrameworkPreflight::readLargeObjects(std::uint32_t count)
{
    if (!remains(cursor_, 24ull * count)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t technique = 0;
        std::uint32_t index = 0;
        std::uint32_t unchecked = 0;
        std::uint32_t state = 0;
        std::uint32_t kind = 0;
        std::uint32_t length = 0;
        if (!Read(technique) || !Read(index) || !Read(unchecked) || !Read(state) || !Read(kind) || !Read(length)) {
            return false;
        }
        const FirstValue* first = nullptr;
        if (technique == kPreflightParameterReference) {
            if (index >= parameters_.size() || state >= parameters_[index].samplerStates.size()) {
                return false;
            }
            first = &parameters_[index].samplerStates[state];
        } else {
            if (technique >= techniques_.size() || index >= techniques_[technique].size() ||
                state >= techniques_[technique][index].size()) {
                return false;
            }
            first = &techniques_[technique][index][state];
        }
        if (!first->has_value()) {
            if (!ValidateObjectBlob(length, false)) {
                return false;
            }
            continue;
        }
        const std::uint32_t object = **first;
        if (object >= objectTypes_.size()) {
            return false;
        }
        const std::uint32_t type = objectTypes_[object];
        if (type < 5 || type > 16) {
            return false;
        }
        const bool shader = type == 15 || type == 16;
        if (kind == 2 && shader && !validatePreshader(length)) {
            return false;
        }
        if (!ValidateObjectBlob(length, !shader)) {
            return false;
        }
    }
    return true;
}

bool EffectFrameworkPreflight::validatePreshader(std::uint32_t length)
{
    std::uint32_t textLength = 0;
    if (length < 4 || !remains(cursor_, length) || !readAt(cursor_, textLength)) {
        return false;
    }
    if (textLength == 0 || textLength > length - 4 || bytes_[cursor_ + 4 + textLength - 1] != 0) {
        return false;
    }
    return addToBudget(textLength);
}

bool EffectFrameworkPreflight::ValidateString(std::uint32_t offset)
{
    std::uint32_t length = 0;
    const std::uint64_t at = base_ + offset;
    if (offset % 4 != 0 || !readAt(at, length)) {
        return false;
    }
    if (length == 0) {
        return true;
    }
    return remains(at + 4, length) && bytes_[at + 4 + length - 1] == 0 && addToBudget(length);
}

bool EffectFrameworkPreflight::ValidateValue(std::uint32_t typeOffset, std::uint32_t valueOffset, int depth,
                                             ValueInfo& info)
{
    if (depth >= kPreflightMaxDepth || ++valueCount_ > kPreflightMaxValues) {
        return false;
    }
    const std::uint64_t typeAt = base_ + typeOffset;
    const std::uint64_t valueAt = base_ + valueOffset;
    if (typeOffset % 4 != 0 || !remains(typeAt, 20) || valueOffset % 4 != 0 || valueAt > bytes_.size()) {
        return false;
    }
    std::uint32_t type = 0;
    std::uint32_t parameterClass = 0;
    std::uint32_t name = 0;
    std::uint32_t semantic = 0;
    std::uint32_t elements = 0;
    readAt(typeAt, type);
    readAt(typeAt + 4, parameterClass);
    readAt(typeAt + 8, name);
    readAt(typeAt + 12, semantic);
    readAt(typeAt + 16, elements);
    if (!ValidateString(name) || !ValidateString(semantic) || elements > kPreflightMaxCount) {
        return false;
    }
    if (parameterClass <= 3) {
        return validateNumeric(typeAt, valueAt, type, elements, info);
    }
    if (parameterClass == 4) {
        if (type >= 10 && type <= 14) {
            return validateSampler(valueAt, depth, info);
        }
        if (type >= 4 && type <= 16) {
            return validateObjects(valueAt, type, elements, info);
        }
        return false;
    }
    return parameterClass == 5 && validateStruct(typeAt, elements);
}

bool EffectFrameworkPreflight::validateNumeric(std::uint64_t typeAt, std::uint64_t valueAt, std::uint32_t type,
                                               std::uint32_t elements, ValueInfo& info)
{
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    if (!readAt(typeAt + 20, columns) || !readAt(typeAt + 24, rows) || columns < 1 || columns > 4 || rows < 1 ||
        rows > 4 || type < 1 || type > 3) {
        return false;
    }
    const std::uint64_t count = std::max<std::uint32_t>(elements, 1);
    if (!remains(valueAt, 4ull * columns * rows * count) || !addToBudget(16ull * rows * count)) {
        return false;
    }
    std::uint32_t first = 0;
    readAt(valueAt, first);
    info.first = first;
    return true;
}

bool EffectFrameworkPreflight::validateSampler(std::uint64_t valueAt, int depth, ValueInfo& info)
{
    std::uint32_t stateCount = 0;
    if (!readAt(valueAt, stateCount) || stateCount > kPreflightMaxCount || !remains(valueAt + 4, 16ull * stateCount) ||
        !addToBudget(16ull * stateCount)) {
        return false;
    }
    for (std::uint32_t s = 0; s < stateCount; ++s) {
        const std::uint64_t at = valueAt + 4 + 16ull * s;
        std::uint32_t stateType = 0;
        std::uint32_t typeOffset = 0;
        std::uint32_t valueOffset = 0;
        readAt(at, stateType);
        readAt(at + 8, typeOffset);
        readAt(at + 12, valueOffset);
        stateType &= ~0xA0u;
        ValueInfo state;
        if (stateType > 17 || !ValidateValue(typeOffset, valueOffset, depth + 1, state)) {
            return false;
        }
        // The texture state names the texture object.
        if (stateType == 4 && !state.first.has_value()) {
            return false;
        }
        info.samplerStates.push_back(state.first);
        if (s == 0) {
            info.first = stateType;
        }
    }
    return true;
}

bool EffectFrameworkPreflight::validateObjects(std::uint64_t valueAt, std::uint32_t type, std::uint32_t elements,
                                               ValueInfo& info)
{
    const std::uint32_t count = std::max<std::uint32_t>(elements, 1);
    if (!remains(valueAt, 4ull * count) || !addToBudget(4ull * count)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t index = 0;
        readAt(valueAt + 4ull * i, index);
        if (!declareObject(index, type)) {
            return false;
        }
        if (i == 0) {
            info.first = index;
        }
    }
    return true;
}

bool EffectFrameworkPreflight::validateStruct(std::uint64_t typeAt, std::uint32_t elements)
{
    std::uint32_t memberCount = 0;
    const std::uint64_t membersAt = typeAt + 24;
    if (!readAt(typeAt + 20, memberCount) || memberCount > kPreflightMaxCount ||
        !remains(membersAt, 28ull * memberCount)) {
        return false;
    }
    std::uint64_t s1 = 0;
    std::uint64_t s2 = 0;
    for (std::uint32_t m = 0; m < memberCount; ++m) {
        std::uint32_t field[7] = {};
        for (std::uint32_t f = 0; f < 7; ++f) {
            readAt(membersAt + 28ull * m + 4ull * f, field[f]);
        }
        const std::uint32_t type = field[0];
        const std::uint32_t memberClass = field[1];
        const std::uint32_t memberElements = field[4];
        const std::uint32_t columns = field[5];
        const std::uint32_t rows = field[6];
        if (type < 1 || type > 3 || memberClass > 3 || memberElements > kPreflightMaxCount || columns < 1 ||
            columns > 4 || rows < 1 || rows > 4) {
            return false;
        }
        s1 += 4ull * rows * std::max<std::uint32_t>(memberElements, 1);
        s2 += 1ull * columns * rows * memberElements;
        if (s1 > kPreflightMaxStructCells || s2 > kPreflightMaxStructCells) {
            return false;
        }
    }
    const std::uint64_t e = std::max<std::uint32_t>(elements, 1);
    const std::uint64_t tableEnd = membersAt + 28ull * memberCount;
    const std::uint64_t remainingWords = (bytes_.size() - tableEnd) / 4;
    return s1 <= kPreflightMaxStructCells / e && remainingWords / e >= s2 && addToBudget(s1 * e * 4);
}

bool EffectFrameworkPreflight::declareObject(std::uint32_t index, std::uint32_t type)
{
    if (index >= objectTypes_.size()) {
        return false;
    }
    std::uint32_t& entry = objectTypes_[index];
    if (entry == 0 || entry == type) {
        entry = type;
        return true;
    }
    if (isPreflightTextureType(entry) && isPreflightTextureType(type)) {
        if (entry == 5) {
            entry = type;
            return true;
        }
        return type == 5;
    }
    return false;
}

bool EffectFrameworkPreflight::ValidateAnnotations(std::uint32_t count)
{
    if (count > kPreflightMaxCount) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    if (!remains(cursor_, 8ull * count)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t typeOffset = 0;
        std::uint32_t valueOffset = 0;
        ValueInfo ignored;
        if (!Read(typeOffset) || !Read(valueOffset) || !ValidateValue(typeOffset, valueOffset, 0, ignored)) {
            return false;
        }
    }
    return true;
}

bool EffectFrameworkPreflight::ValidateObjectBlob(std::uint32_t length, bool isText)
{
    if (!remains(cursor_, length)) {
        return false;
    }
    if (isText && length > 0 && (bytes_[cursor_ + length - 1] != 0 || !addToBudget(length))) {
        return false;
    }
    const std::uint64_t padded = (static_cast<std::uint64_t>(length) + 3) & ~3ull;
    if (!remains(cursor_, padded)) {
        return false;
    }
    cursor_ += padded;
    return true;
}

}  // namespace VRA::Internal::Graphics
