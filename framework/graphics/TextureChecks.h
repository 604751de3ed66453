#pragma once

#include "framework/graphics/GraphicsProfile.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class Texture;
}  // namespace Microsoft::Xna::Framework::Graphics

// Checks shared by the texture constructors and transfers.
namespace VRA::Internal::Graphics {

bool IsPowerOfTwo(int value);
// 1 without mipmaps; otherwise halvings until both edges are 1, plus one.
int MipLevelCount(bool mipMap, int width, int height);
// Reach takes mipmaps only on power-of-two sizes.
void ValidateMipmappedSizeForProfile(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile, int width,
                                     int height, bool mipMap);

// ArgumentOutOfRangeException "'name' must be a positive value." below 1.
void ThrowIfNotPositive(int value, const std::string& name);
// "Resource size must be greater than zero." for width, then for height.
void ValidatePositiveTextureSize(int width, int height);
// Positive size, then the profile's maximum edge and aspect ratio.
void ValidateTextureSizeForProfileEXT(const Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, int width,
                                      int height);
// The profile's maximum edge and aspect ratio of a size already known positive.
void ValidateTextureLimitsForProfile(const Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, int width,
                                     int height);
// The device's own maximum edge; returns max(width, height).
int ValidateTextureDimensionEXT(const Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, int width,
                                int height);
// The argument check every transfer makes first.
void ValidateCopyArguments(const void* data, int startIndex, int elementCount);
// The texture's type name after its last '.', for ObjectDisposedException.
std::string DisposedObjectName(const Microsoft::Xna::Framework::Graphics::Texture& texture);

// One line on standard error per traced read while VRA_TEXTURE_TRANSFER_TRACE is set and not empty.
struct TransferTrace {
    const char* overload = "";
    int resourceWidth = 0;
    int resourceHeight = 0;
    int level = 0;
    int regionX = 0;
    int regionY = 0;
    int regionWidth = 0;
    int regionHeight = 0;
    int startIndex = 0;
    int elementCount = 0;
    int requiredElements = 0;
    const char* source = "";
};
void traceTransfer(const TransferTrace& trace);
// The line traceTransfer writes, without its newline.
std::string FormatTransferTrace(const TransferTrace& trace);

}  // namespace VRA::Internal::Graphics
