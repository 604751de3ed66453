#include "framework/renderers/opengl/UploadUncompressedTexels.h"

#include "framework/renderers/opengl/ConvertTexelsForUpload.h"
#include "framework/renderers/opengl/TextureUploadFormat.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <stdexcept>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kResetUnpackAlignment = 4;

TextureUploadFormat RequireUploadFormat(int surfaceFormat, const char* kind)
{
    TextureUploadFormat format;
    if (!TryUncompressedUploadFormat(surfaceFormat, format)) {
        throw std::runtime_error(std::string("VudoZI: unsupported uncompressed ") + kind + " SurfaceFormat");
    }
    return format;
}

// The texels GL is given: converted where the table says so.
const void* UploadableTexels(
    int surfaceFormat, const void* data, std::size_t texelCount, std::vector<std::uint8_t>& converted)
{
    if (data == nullptr || !NeedsTexelConversion(surfaceFormat)) {
        return data;
    }
    converted = ConvertTexelsForUpload(surfaceFormat, static_cast<const std::uint8_t*>(data), texelCount);
    return converted.data();
}

}  // namespace

void UploadUncompressedCubeTexelsEXT(const vudozi::Texture& texture, metagl::TextureTarget faceTarget, int level,
    int x, int y, int width, int height, int surfaceFormat, const void* data, bool allocate)
{
    const TextureUploadFormat format = RequireUploadFormat(surfaceFormat, "cube");
    std::vector<std::uint8_t> converted;
    const void* texels = UploadableTexels(surfaceFormat, data, TexelBytes(width, height, 1, 1), converted);
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, format.unpackAlignment);
    if (allocate) {
        texture.set_image_2d(
            faceTarget, level, format.internalFormat, width, height, format.pixelFormat, format.pixelType, texels);
    } else {
        texture.set_sub_image_2d(faceTarget, level, x, y, width, height, format.pixelFormat, format.pixelType, texels);
    }
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, kResetUnpackAlignment);
}

void UploadUncompressedVolumeTexelsEXT(const VudoZITrackedTexture& texture, int level, int x, int y, int z, int width,
    int height, int depth, int surfaceFormat, const void* data, bool allocate)
{
    const TextureUploadFormat format = RequireUploadFormat(surfaceFormat, "volume");
    texture.bind(metagl::TextureTarget::TEXTURE_3D);
    std::vector<std::uint8_t> converted;
    const void* texels = UploadableTexels(surfaceFormat, data, TexelBytes(width, height, depth, 1), converted);
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, format.unpackAlignment);
    if (allocate) {
        texture.set_image_3d(metagl::TextureTarget::TEXTURE_3D, level, format.internalFormat, width, height, depth,
            format.pixelFormat, format.pixelType, texels);
    } else {
        texture.set_sub_image_3d(metagl::TextureTarget::TEXTURE_3D, level, x, y, z, width, height, depth,
            format.pixelFormat, format.pixelType, texels);
    }
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, kResetUnpackAlignment);
}

}  // namespace VRA::Internal::Renderers::VudoZI
