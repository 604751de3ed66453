#include "framework/renderers/opengl/vudozi/Texture.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/metagl/Loader.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/vudozi/MipLevelCount.h"
#include "framework/renderers/opengl/vudozi/PixelTransfer.h"
#include "framework/renderers/opengl/vudozi/StorageSupport.h"
#include "framework/renderers/opengl/vudozi/UnsupportedFeatureException.h"

#include <algorithm>
#include <utility>

namespace vudozi {

Texture::~Texture()
{
    destroy();
}

Texture::Texture(Texture&& other) noexcept : GenerationTracked(std::move(other)) {}

Texture& Texture::operator=(Texture&& other) noexcept
{
    if (this != &other) {
        destroy();
        take_from(other);
    }
    return *this;
}

void Texture::create()
{
    if (is_created()) {
        return;
    }
    metagl::TextureId name;
    metagl::glGenTextures(1, &name);
    adopt_name(name.value());
}

void Texture::destroy()
{
    if (!is_created()) {
        return;
    }
    const metagl::TextureId name{take_name()};
    metagl::glDeleteTextures(1, &name);
}

bool Texture::is_valid_gl_object() const
{
    return is_created() && metagl::glIsTexture(metagl::TextureId{native_handle()});
}

namespace {

constexpr int kTextureLinear = 0x2601;
constexpr int kTextureClampToEdge = 0x812F;
constexpr const char* kLevelQueryUnsupported =
    "Querying texture level parameters is not supported by the current context.";

metagl::GLboolean texture_gl_boolean(bool value) noexcept
{
    return value ? 1 : 0;
}

}  // namespace

void Texture::bind(metagl::TextureTarget target) const
{
    active_bind(metagl::texture_unit(0), target);
}

void Texture::active_bind(metagl::TextureUnit unit, metagl::TextureTarget target) const
{
    metagl::glActiveTexture(unit);
    bind_on_active_unit(target);
}

void Texture::bind_on_active_unit(metagl::TextureTarget target) const
{
    metagl::glBindTexture(target, metagl::TextureId{native_handle()});
}

void Texture::set_parameter(metagl::TextureTarget target, metagl::TextureParameterSetter parameter, int value) const
{
    metagl::glTexParameteri(target, parameter, value);
}

void Texture::set_parameter(metagl::TextureTarget target, metagl::TextureParameterSetter parameter, float value) const
{
    metagl::glTexParameterf(target, parameter, value);
}

void Texture::set_parameter_fv(
    metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const float* values) const
{
    metagl::glTexParameterfv(target, parameter, values);
}

void Texture::set_parameter_iv(
    metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const int* values) const
{
    metagl::glTexParameteriv(target, parameter, values);
}

void Texture::set_parameter_iiv(
    metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const int* values) const
{
    metagl::glTexParameterIiv(target, parameter, values);
}

void Texture::set_parameter_iuiv(
    metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const unsigned* values) const
{
    metagl::glTexParameterIuiv(target, parameter, values);
}

void Texture::get_parameter_fv(metagl::TextureTarget target, metagl::TextureParameterQuery parameter, float* values) const
{
    metagl::glGetTexParameterfv(target, parameter, values);
}

void Texture::get_parameter_iv(metagl::TextureTarget target, metagl::TextureParameterQuery parameter, int* values) const
{
    metagl::glGetTexParameteriv(target, parameter, values);
}

void Texture::set_image_2d(metagl::TextureTarget target, int level, metagl::InternalFormat internalFormat, int width,
    int height, metagl::PixelFormat format, metagl::PixelType type, const void* data) const
{
    metagl::glTexImage2D(target, level, internalFormat, width, height, 0, format, type, data);
}

void Texture::set_image_3d(metagl::TextureTarget target, int level, metagl::InternalFormat internalFormat, int width,
    int height, int depth, metagl::PixelFormat format, metagl::PixelType type, const void* data) const
{
    metagl::glTexImage3D(target, level, internalFormat, width, height, depth, 0, format, type, data);
}

void Texture::set_sub_image_2d(metagl::TextureTarget target, int level, int x, int y, int width, int height,
    metagl::PixelFormat format, metagl::PixelType type, const void* data) const
{
    metagl::glTexSubImage2D(target, level, x, y, width, height, format, type, data);
}

void Texture::set_sub_image_3d(metagl::TextureTarget target, int level, int x, int y, int z, int width, int height,
    int depth, metagl::PixelFormat format, metagl::PixelType type, const void* data) const
{
    metagl::glTexSubImage3D(target, level, x, y, z, width, height, depth, format, type, data);
}

void Texture::set_storage_2d(
    metagl::TextureTarget target, int levels, metagl::SizedInternalFormat format, int width, int height) const
{
    metagl::glTexStorage2D(target, levels, format, width, height);
}

void Texture::set_storage_3d(metagl::TextureTarget target, int levels, metagl::SizedInternalFormat format, int width,
    int height, int depth) const
{
    metagl::glTexStorage3D(target, levels, format, width, height, depth);
}

void Texture::set_storage_2d_multisample(metagl::TextureTarget target, int samples,
    metagl::SizedInternalFormat format, int width, int height, bool fixedSampleLocations) const
{
    metagl::glTexStorage2DMultisample(target, samples, format, width, height, texture_gl_boolean(fixedSampleLocations));
}

void Texture::set_compressed_image_2d(metagl::TextureTarget target, int level,
    metagl::CompressedInternalFormat format, int width, int height, std::uint64_t imageSize, const void* data) const
{
    metagl::glCompressedTexImage2D(
        target, level, format, width, height, 0, static_cast<metagl::GLint>(imageSize), data);
}

void Texture::set_compressed_image_3d(metagl::TextureTarget target, int level,
    metagl::CompressedInternalFormat format, int width, int height, int depth, std::uint64_t imageSize,
    const void* data) const
{
    metagl::glCompressedTexImage3D(
        target, level, format, width, height, depth, 0, static_cast<metagl::GLint>(imageSize), data);
}

void Texture::set_compressed_sub_image_2d(metagl::TextureTarget target, int level, int x, int y, int width,
    int height, metagl::CompressedInternalFormat format, std::uint64_t imageSize, const void* data) const
{
    metagl::glCompressedTexSubImage2D(
        target, level, x, y, width, height, format, static_cast<metagl::GLint>(imageSize), data);
}

void Texture::generate_mipmap(metagl::TextureTarget target) const
{
    metagl::glGenerateMipmap(target);
}

void Texture::copy_image_2d(metagl::TextureTarget target, int level, metagl::InternalFormat internalFormat, int x,
    int y, int width, int height) const
{
    metagl::glCopyTexImage2D(target, level, internalFormat, x, y, width, height, 0);
}

void Texture::copy_sub_image_2d(
    metagl::TextureTarget target, int level, int xoffset, int yoffset, int x, int y, int width, int height) const
{
    metagl::glCopyTexSubImage2D(target, level, xoffset, yoffset, x, y, width, height);
}

void Texture::set_buffer(metagl::TextureTarget target, metagl::InternalFormat internalFormat, const Buffer& buffer) const
{
    metagl::glTexBuffer(target, internalFormat, metagl::BufferId{buffer.native_handle()});
}

void Texture::set_buffer_range(metagl::TextureTarget target, metagl::InternalFormat internalFormat,
    const Buffer& buffer, std::int64_t offset, std::int64_t size) const
{
    metagl::glTexBufferRange(target, internalFormat, metagl::BufferId{buffer.native_handle()}, offset, size);
}

void Texture::bind_image(unsigned unit, int level, bool layered, int layer, metagl::ImageAccess access,
    metagl::InternalFormat format) const
{
    metagl::glBindImageTexture(metagl::ImageUnit{unit}, metagl::TextureId{native_handle()}, level,
        texture_gl_boolean(layered), layer, access, format);
}

void Texture::set_image_2d(metagl::TextureTarget target, int level, int width, int height, const void* rgba) const
{
    bind_on_active_unit(target);
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ALIGNMENT, 1);
    set_image_2d(target, level, metagl::InternalFormat::RGBA, width, height, metagl::PixelFormat::RGBA,
        metagl::PixelType::UNSIGNED_BYTE, rgba);
    set_parameter(target, metagl::TextureParameterSetter::TEXTURE_MIN_FILTER, kTextureLinear);
    set_parameter(target, metagl::TextureParameterSetter::TEXTURE_MAG_FILTER, kTextureLinear);
    set_parameter(target, metagl::TextureParameterSetter::TEXTURE_WRAP_S, kTextureClampToEdge);
    set_parameter(target, metagl::TextureParameterSetter::TEXTURE_WRAP_T, kTextureClampToEdge);
}

int Texture::get_level_parameter(metagl::TextureTarget target, int level, metagl::TextureLevelParameter parameter) const
{
    if (!metagl::IsFunctionAvailable("glGetTexLevelParameteriv")) {
        throw UnsupportedFeatureException(kLevelQueryUnsupported);
    }
    metagl::GLint value = 0;
    metagl::glGetTexLevelParameteriv(target, level, parameter, &value);
    return value;
}

float Texture::get_level_parameterf(
    metagl::TextureTarget target, int level, metagl::TextureLevelParameter parameter) const
{
    if (!metagl::IsFunctionAvailable("glGetTexLevelParameterfv")) {
        throw UnsupportedFeatureException(kLevelQueryUnsupported);
    }
    metagl::GLfloat value = 0.0f;
    metagl::glGetTexLevelParameterfv(target, level, parameter, &value);
    return value;
}

Texture Texture::create_2d_rgba8(int width, int height, const void* pixels, bool mipmaps)
{
    Texture texture;
    texture.create();
    texture.set_image_2d(metagl::TextureTarget::TEXTURE_2D, 0, width, height, pixels);
    if (mipmaps) {
        texture.generate_mipmap(metagl::TextureTarget::TEXTURE_2D);
    }
    return texture;
}

Texture Texture::create_2d(int width, int height, metagl::SizedInternalFormat format, bool mipmaps)
{
    const int levels = mipmaps ? full_mip_level_count(width, height) : 1;
    Texture texture;
    texture.create();
    texture.bind_on_active_unit(metagl::TextureTarget::TEXTURE_2D);
    if (supports_texture_storage()) {
        texture.set_storage_2d(metagl::TextureTarget::TEXTURE_2D, levels, format, width, height);
    } else {
        texture.allocate_levels_2d(levels, format, width, height);
    }
    if (mipmaps) {
        texture.generate_mipmap(metagl::TextureTarget::TEXTURE_2D);
    }
    return texture;
}

// What immutable storage gives, built from mutable levels: every level
// allocated and the chain capped at the last one, so the texture is complete.
void Texture::allocate_levels_2d(int levels, metagl::SizedInternalFormat format, int width, int height) const
{
    const PixelTransfer transfer = pixel_transfer_for(format);
    const auto internalFormat = static_cast<metagl::InternalFormat>(format);
    for (int level = 0; level < levels; ++level) {
        set_image_2d(metagl::TextureTarget::TEXTURE_2D, level, internalFormat, std::max(1, width >> level),
            std::max(1, height >> level), transfer.format, transfer.type, nullptr);
    }
    set_parameter(metagl::TextureTarget::TEXTURE_2D, metagl::TextureParameterSetter::TEXTURE_MAX_LEVEL, levels - 1);
}

void Texture::copy_image_sub_data(const Texture& source, metagl::TextureTarget sourceTarget, int sourceLevel,
    int sourceX, int sourceY, int sourceZ, const Texture& destination, metagl::TextureTarget destinationTarget,
    int destinationLevel, int destinationX, int destinationY, int destinationZ, int width, int height, int depth)
{
    metagl::glCopyImageSubData(source.native_handle(), sourceTarget, sourceLevel, sourceX, sourceY, sourceZ,
        destination.native_handle(), destinationTarget, destinationLevel, destinationX, destinationY, destinationZ,
        width, height, depth);
}

}  // namespace vudozi
