#pragma once

#include "framework/renderers/opengl/vudozi/GenerationTracked.h"

#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/metagl/StrongIds.h"
#include "framework/renderers/opengl/vudozi/Buffer.h"

#include <cstdint>

namespace vudozi {

// Owns one GL texture. Parameter and image calls act on the texture bound
// to the given target on the active unit.
class Texture : public detail::GenerationTracked {
public:
    Texture() = default;
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;

    void create();
    void destroy();
    [[nodiscard]] bool is_valid_gl_object() const;

    // Binds on GL_TEXTURE0.
    void bind(metagl::TextureTarget target) const;
    void active_bind(metagl::TextureUnit unit, metagl::TextureTarget target) const;

    void set_parameter(metagl::TextureTarget target, metagl::TextureParameterSetter parameter, int value) const;
    void set_parameter(metagl::TextureTarget target, metagl::TextureParameterSetter parameter, float value) const;
    void set_parameter_fv(metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const float* values) const;
    void set_parameter_iv(metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const int* values) const;
    void set_parameter_iiv(metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const int* values) const;
    void set_parameter_iuiv(
        metagl::TextureTarget target, metagl::TextureParameterSetter parameter, const unsigned* values) const;
    void get_parameter_fv(metagl::TextureTarget target, metagl::TextureParameterQuery parameter, float* values) const;
    void get_parameter_iv(metagl::TextureTarget target, metagl::TextureParameterQuery parameter, int* values) const;

    void set_image_2d(metagl::TextureTarget target, int level, metagl::InternalFormat internalFormat, int width,
        int height, metagl::PixelFormat format, metagl::PixelType type, const void* data) const;
    void set_image_3d(metagl::TextureTarget target, int level, metagl::InternalFormat internalFormat, int width,
        int height, int depth, metagl::PixelFormat format, metagl::PixelType type, const void* data) const;
    void set_sub_image_2d(metagl::TextureTarget target, int level, int x, int y, int width, int height,
        metagl::PixelFormat format, metagl::PixelType type, const void* data) const;
    void set_sub_image_3d(metagl::TextureTarget target, int level, int x, int y, int z, int width, int height,
        int depth, metagl::PixelFormat format, metagl::PixelType type, const void* data) const;
    // Immutable storage: the caller checks supports_texture_storage() first.
    void set_storage_2d(
        metagl::TextureTarget target, int levels, metagl::SizedInternalFormat format, int width, int height) const;
    void set_storage_3d(metagl::TextureTarget target, int levels, metagl::SizedInternalFormat format, int width,
        int height, int depth) const;
    void set_storage_2d_multisample(metagl::TextureTarget target, int samples, metagl::SizedInternalFormat format,
        int width, int height, bool fixedSampleLocations) const;
    void set_compressed_image_2d(metagl::TextureTarget target, int level, metagl::CompressedInternalFormat format,
        int width, int height, std::uint64_t imageSize, const void* data) const;
    void set_compressed_image_3d(metagl::TextureTarget target, int level, metagl::CompressedInternalFormat format,
        int width, int height, int depth, std::uint64_t imageSize, const void* data) const;
    void set_compressed_sub_image_2d(metagl::TextureTarget target, int level, int x, int y, int width, int height,
        metagl::CompressedInternalFormat format, std::uint64_t imageSize, const void* data) const;
    void generate_mipmap(metagl::TextureTarget target) const;
    void copy_image_2d(metagl::TextureTarget target, int level, metagl::InternalFormat internalFormat, int x, int y,
        int width, int height) const;
    void copy_sub_image_2d(metagl::TextureTarget target, int level, int xoffset, int yoffset, int x, int y,
        int width, int height) const;
    void set_buffer(metagl::TextureTarget target, metagl::InternalFormat internalFormat, const Buffer& buffer) const;
    void set_buffer_range(metagl::TextureTarget target, metagl::InternalFormat internalFormat, const Buffer& buffer,
        std::int64_t offset, std::int64_t size) const;
    void bind_image(unsigned unit, int level, bool layered, int layer, metagl::ImageAccess access,
        metagl::InternalFormat format) const;

    // Binds on the active unit, uploads RGBA8 pixels with unpack alignment 1
    // (left at 1) and sets linear filtering with clamped edges.
    void set_image_2d(metagl::TextureTarget target, int level, int width, int height, const void* rgba) const;

    // Throw UnsupportedFeatureException when the context cannot answer.
    [[nodiscard]] int get_level_parameter(
        metagl::TextureTarget target, int level, metagl::TextureLevelParameter parameter) const;
    [[nodiscard]] float get_level_parameterf(
        metagl::TextureTarget target, int level, metagl::TextureLevelParameter parameter) const;

    // Both leave the new texture bound to GL_TEXTURE_2D on the active unit.
    [[nodiscard]] static Texture create_2d_rgba8(int width, int height, const void* pixels, bool mipmaps);
    // With mipmaps, the full chain the size allows.
    [[nodiscard]] static Texture create_2d(int width, int height, metagl::SizedInternalFormat format, bool mipmaps);

    static void copy_image_sub_data(const Texture& source, metagl::TextureTarget sourceTarget, int sourceLevel,
        int sourceX, int sourceY, int sourceZ, const Texture& destination, metagl::TextureTarget destinationTarget,
        int destinationLevel, int destinationX, int destinationY, int destinationZ, int width, int height, int depth);

private:
    void bind_on_active_unit(metagl::TextureTarget target) const;
    void allocate_levels_2d(int levels, metagl::SizedInternalFormat format, int width, int height) const;
};

}  // namespace vudozi
