#include "framework/graphics/BufferDataChecks.h"

#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <limits>

namespace VRA::Internal::Graphics {

namespace {

constexpr std::uint64_t kMaxBytes = std::numeric_limits<std::uint64_t>::max();
constexpr const char* kValidIndexMessage = "This parameter must be a valid index within the array.";

bool ProductOverflows(std::uint64_t count, std::uint64_t size)
{
    return size != 0 && count > kMaxBytes / size;
}

}  // namespace

std::string DisposedObjectName(const std::string& typeName)
{
    const auto dot = typeName.rfind('.');
    return dot == std::string::npos ? typeName : typeName.substr(dot + 1);
}

std::uint64_t CheckedByteCount(int count, std::uint64_t elementSize, const char* name)
{
    if (count < 0) {
        throw System::ArgumentOutOfRangeException(name, std::to_string(count), "The element count must be non-negative.");
    }
    if (ProductOverflows(static_cast<std::uint64_t>(count), elementSize)) {
        throw System::ArgumentOutOfRangeException(name, std::to_string(count), "The requested byte range is too large.");
    }
    return static_cast<std::uint64_t>(count) * elementSize;
}

std::uint64_t CheckedByteOffset(int startIndex, std::uint64_t elementSize)
{
    if (startIndex < 0) {
        throw System::ArgumentOutOfRangeException("dataIndex", kValidIndexMessage);
    }
    if (ProductOverflows(static_cast<std::uint64_t>(startIndex), elementSize)) {
        throw System::ArgumentOutOfRangeException(
            "dataIndex", std::to_string(startIndex), "The requested byte offset is too large.");
    }
    return static_cast<std::uint64_t>(startIndex) * elementSize;
}

void ValidatePositiveElementCount(int count)
{
    if (count <= 0) {
        throw System::ArgumentOutOfRangeException("elementCount", kValidIndexMessage);
    }
}

void ThrowIfNullData(const void* data)
{
    if (data == nullptr) {
        throw System::ArgumentNullException("data", "This method does not accept null for this parameter.");
    }
}

void ThrowIfWriteOnly(bool writeOnly)
{
    if (writeOnly) {
        throw System::NotSupportedException(
            "Calling GetData on a resource that was created with BufferUsage.WriteOnly is not supported.");
    }
}

void ThrowArrayWrongSize()
{
    throw System::InvalidOperationException("The array is not the correct size for the amount of data requested.");
}

void ThrowBufferInUse()
{
    throw System::InvalidOperationException(kBufferInUseMessage);
}

SetDataOptions NormaliseSetDataOptions(SetDataOptions options)
{
    const auto bits = static_cast<std::int32_t>(options);
    if ((bits & 1) != 0) {
        return SetDataOptions::Discard;
    }
    return (bits & 2) != 0 ? SetDataOptions::NoOverwrite : SetDataOptions::None;
}

bool LiftsInUseRule(SetDataOptions options, bool withOptions)
{
    return withOptions && NormaliseSetDataOptions(options) != SetDataOptions::None;
}

}  // namespace VRA::Internal::Graphics
