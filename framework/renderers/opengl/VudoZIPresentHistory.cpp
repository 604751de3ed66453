#include "framework/renderers/opengl/VudoZIPresentHistory.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

std::vector<std::uint8_t> OpaqueBlackPixels(int width, int height)
{
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> pixels(pixelCount * 4, 0);
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return pixels;
}

}  // namespace

void VudoZIPresentHistory::Ensure(int width, int height)
{
    if (Exists() && width == width_ && height == height_) {
        return;
    }
    if (width < 1 || width > kMaxWidth || height < 1) {
        throw std::length_error("VudoZI presentation history has invalid dimensions");
    }
    width_ = 0;
    height_ = 0;
    const std::vector<std::uint8_t> black = OpaqueBlackPixels(width, height);
    for (unsigned index = 0; index < 2; ++index) {
        framebuffers_[index].destroy();
        textures_[index].destroy();
        framebuffers_[index].create();
        textures_[index].create();
        textures_[index].bind(metagl::TextureTarget::TEXTURE_2D);
        textures_[index].set_image_2d(metagl::TextureTarget::TEXTURE_2D, 0, metagl::InternalFormat::RGBA8, width,
            height, metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_BYTE, black.data());
        framebuffers_[index].bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
        framebuffers_[index].attach_texture_2d(metagl::FramebufferTarget::DRAW_FRAMEBUFFER,
            metagl::FramebufferAttachment::COLOR_ATTACHMENT0, metagl::TextureTarget::TEXTURE_2D, textures_[index], 0);
        if (!framebuffers_[index].is_complete(metagl::FramebufferTarget::DRAW_FRAMEBUFFER)) {
            throw std::runtime_error("VudoZI presentation history framebuffer is incomplete");
        }
    }
    width_ = width;
    height_ = height;
    current_ = 0;
}

void VudoZIPresentHistory::BlitToDrawFramebuffer(unsigned index) const
{
    framebuffers_[index & 1u].bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    metagl::glReadBuffer(metagl::ReadBuffer::COLOR_ATTACHMENT0);
    vudozi::Framebuffer::blit(0, 0, width_, height_, 0, 0, width_, height_, metagl::ClearBufferBit::COLOR_BUFFER_BIT,
        metagl::BlitFilter::NEAREST);
}

void VudoZIPresentHistory::BindForDrawing(unsigned index) const
{
    framebuffers_[index & 1u].bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
}

void VudoZIPresentHistory::Destroy()
{
    for (unsigned index = 0; index < 2; ++index) {
        framebuffers_[index].destroy();
        textures_[index].destroy();
    }
    width_ = 0;
    height_ = 0;
    current_ = 0;
}

void VudoZIPresentHistory::ForgetWithoutGl() noexcept
{
    for (unsigned index = 0; index < 2; ++index) {
        framebuffers_[index].reset_handle_no_gl();
        textures_[index].reset_handle_no_gl();
    }
    width_ = 0;
    height_ = 0;
    current_ = 0;
}

unsigned VudoZIPresentHistory::FramebufferName(unsigned index) const noexcept
{
    return framebuffers_[index & 1u].native_handle();
}

bool VudoZIPresentHistory::Exists() const noexcept
{
    return framebuffers_[0].native_handle() != 0 && framebuffers_[1].native_handle() != 0;
}

}  // namespace VRA::Internal::Renderers::VudoZI
