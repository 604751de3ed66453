#include "framework/renderers/opengl/GlPixelStoreScope.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

struct PixelStoreEntry {
    metagl::PixelStoreParam parameter;
    metagl::GetParameter query;
    int packed;
};

constexpr std::array<PixelStoreEntry, 10> kPixelStoreEntries{{
    {metagl::PixelStoreParam::PACK_ALIGNMENT, metagl::GetParameter::PACK_ALIGNMENT, 1},
    {metagl::PixelStoreParam::PACK_ROW_LENGTH, metagl::GetParameter::PACK_ROW_LENGTH, 0},
    {metagl::PixelStoreParam::PACK_SKIP_ROWS, metagl::GetParameter::PACK_SKIP_ROWS, 0},
    {metagl::PixelStoreParam::PACK_SKIP_PIXELS, metagl::GetParameter::PACK_SKIP_PIXELS, 0},
    {metagl::PixelStoreParam::UNPACK_ALIGNMENT, metagl::GetParameter::UNPACK_ALIGNMENT, 1},
    {metagl::PixelStoreParam::UNPACK_ROW_LENGTH, metagl::GetParameter::UNPACK_ROW_LENGTH, 0},
    {metagl::PixelStoreParam::UNPACK_SKIP_ROWS, metagl::GetParameter::UNPACK_SKIP_ROWS, 0},
    {metagl::PixelStoreParam::UNPACK_SKIP_PIXELS, metagl::GetParameter::UNPACK_SKIP_PIXELS, 0},
    {metagl::PixelStoreParam::UNPACK_SKIP_IMAGES, metagl::GetParameter::UNPACK_SKIP_IMAGES, 0},
    {metagl::PixelStoreParam::UNPACK_IMAGE_HEIGHT, metagl::GetParameter::UNPACK_IMAGE_HEIGHT, 0},
}};

unsigned BoundBuffer(metagl::GetParameter query)
{
    metagl::GLint name = 0;
    metagl::glGetIntegerv(query, &name);
    return static_cast<unsigned>(name);
}

}  // namespace

GlPixelStoreScope::GlPixelStoreScope()
    : packBuffer_(BoundBuffer(metagl::GetParameter::PIXEL_PACK_BUFFER_BINDING))
    , unpackBuffer_(BoundBuffer(metagl::GetParameter::PIXEL_UNPACK_BUFFER_BINDING))
{
    for (std::size_t i = 0; i < kPixelStoreEntries.size(); ++i) {
        metagl::GLint value = 0;
        metagl::glGetIntegerv(kPixelStoreEntries[i].query, &value);
        values_[i] = value;
    }
    for (const PixelStoreEntry& entry : kPixelStoreEntries) {
        metagl::glPixelStorei(entry.parameter, entry.packed);
    }
    metagl::glBindBuffer(metagl::BufferTarget::PIXEL_PACK_BUFFER, metagl::BufferId{0});
    metagl::glBindBuffer(metagl::BufferTarget::PIXEL_UNPACK_BUFFER, metagl::BufferId{0});
}

GlPixelStoreScope::~GlPixelStoreScope()
{
    for (std::size_t i = 0; i < kPixelStoreEntries.size(); ++i) {
        metagl::glPixelStorei(kPixelStoreEntries[i].parameter, values_[i]);
    }
    metagl::glBindBuffer(metagl::BufferTarget::PIXEL_PACK_BUFFER, metagl::BufferId{packBuffer_});
    metagl::glBindBuffer(metagl::BufferTarget::PIXEL_UNPACK_BUFFER, metagl::BufferId{unpackBuffer_});
}

}  // namespace VRA::Internal::Renderers::VudoZI
