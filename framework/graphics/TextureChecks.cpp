#include "framework/graphics/TextureChecks.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/Texture.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;

namespace {

constexpr const char* kSizeNotPositive = "Resource size must be greater than zero.";

int MaxTextureSizeFor(const GraphicsDevice& device)
{
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    if (auto* renderer = device.GetRenderer()) {
        return renderer->GetMaxTextureSizeForProfileEXT(static_cast<int>(profile));
    }
    return profile == GraphicsProfile::HiDef ? 4096 : 2048;
}

}  // namespace

bool IsPowerOfTwo(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

int MipLevelCount(bool mipMap, int width, int height)
{
    int levels = 1;
    if (mipMap) {
        for (int edge = std::max(width, height); edge > 1; edge /= 2) {
            ++levels;
        }
    }
    return levels;
}

void ValidateMipmappedSizeForProfile(GraphicsProfile profile, int width, int height, bool mipMap)
{
    if (profile == GraphicsProfile::Reach && mipMap && !(IsPowerOfTwo(width) && IsPowerOfTwo(height))) {
        throw System::NotSupportedException(ProfileDiagnostic(
            profile, "requires mipmapped Texture2D sizes to be powers of two. To use a non power of two Texture2D, "
                     "remove the mipmaps."));
    }
}

void ValidatePositiveTextureSize(int width, int height)
{
    if (width <= 0) {
        throw System::ArgumentOutOfRangeException("width", kSizeNotPositive);
    }
    if (height <= 0) {
        throw System::ArgumentOutOfRangeException("height", kSizeNotPositive);
    }
}

void ValidateTextureSizeForProfileEXT(const GraphicsDevice& device, int width, int height)
{
    ValidatePositiveTextureSize(width, height);
    ValidateTextureLimitsForProfile(device, width, height);
}

void ValidateTextureLimitsForProfile(const GraphicsDevice& device, int width, int height)
{
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    const int maximum = MaxTextureSizeFor(device);
    const std::int64_t larger = std::max(width, height);
    const std::int64_t smaller = std::min(width, height);
    if (larger > maximum) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "supports a maximum Texture2D size of " + std::to_string(maximum) + "."));
    }
    if (smaller * 2048 < larger) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "supports a maximum Texture2D aspect ratio of 2048."));
    }
}

int ValidateTextureDimensionEXT(const GraphicsDevice& device, int width, int height)
{
    const int maximum = device.GetMaxTextureDimension();
    const int larger = std::max(width, height);
    if (larger > maximum) {
        throw System::NotSupportedException("Texture2D: " + std::to_string(width) + "x" + std::to_string(height) +
                                            " exceeds this device's maximum texture dimension of " +
                                            std::to_string(maximum));
    }
    return larger;
}

void ThrowIfNotPositive(int value, const std::string& name)
{
    if (value < 1) {
        throw System::ArgumentOutOfRangeException(name, std::to_string(value),
                                                  "'" + name + "' must be a positive value.");
    }
}

void ValidateCopyArguments(const void* data, int startIndex, int elementCount)
{
    if (data == nullptr) {
        throw System::ArgumentNullException("data");
    }
    if (startIndex < 0) {
        throw System::ArgumentOutOfRangeException("dataIndex");
    }
    if (elementCount <= 0 || std::int64_t{startIndex} + elementCount > 2147483647) {
        throw System::ArgumentOutOfRangeException("elementCount");
    }
}

std::string DisposedObjectName(const Microsoft::Xna::Framework::Graphics::Texture& texture)
{
    return DisposedObjectName(texture.GetTypeName());
}

std::string FormatTransferTrace(const TransferTrace& trace)
{
    using std::to_string;
    const std::int64_t start = trace.startIndex;
    const std::int64_t end = start + trace.requiredElements;
    return std::string("[GFX-149] Texture2D::GetData overload=") + trace.overload + " resource=" +
           to_string(trace.resourceWidth) + "x" + to_string(trace.resourceHeight) + " level=" + to_string(trace.level) +
           " region=(" + to_string(trace.regionX) + "," + to_string(trace.regionY) + "," +
           to_string(trace.regionWidth) + "x" + to_string(trace.regionHeight) +
           ") bytesPerElement=4 bytesPerPixel=4 startIndex=" + to_string(trace.startIndex) +
           " elementCount=" + to_string(trace.elementCount) + " requiredElements=" +
           to_string(trace.requiredElements) + " requiredBytes=" + to_string(std::int64_t{trace.requiredElements} * 4) +
           " destElements=[" + to_string(start) + "," + to_string(end) + ") destBytes=[" + to_string(start * 4) + "," +
           to_string(end * 4) + ") rowPitchBytes=" + to_string(std::int64_t{trace.regionWidth} * 4) +
           " source=" + trace.source;
}

void traceTransfer(const TransferTrace& trace)
{
    const char* enabled = std::getenv("VRA_TEXTURE_TRANSFER_TRACE");
    if (enabled == nullptr || *enabled == '\0') {
        return;
    }
    std::fprintf(stderr, "%s\n", FormatTransferTrace(trace).c_str());
    std::fflush(stderr);
}

}  // namespace VRA::Internal::Graphics
