// Block and texel decoding of any bytes. Input: a byte choosing the decoder
// (DXT1/3/5 in either mode, or the surface-format decoder with a format), a
// width and a height byte, a row pitch byte, then the data.
#include "framework/graphics/DxtUtil.h"
#include "framework/graphics/SurfaceFormatDecoder.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using namespace VRA::Internal::Graphics;
using VRA::Fuzz::requireThat;

// Sizes of -8 to 119, so that empty and negative sizes come up too.
int sizeFrom(std::uint8_t byte)
{
    return static_cast<int>(byte >> 1) - 8;
}

void decodeDxt(std::uint8_t choice, const std::string& data, int width, int height)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    const auto mode = (choice & 1) != 0 ? DxtEndpointExpansion::Exact : DxtEndpointExpansion::Default;
    std::vector<std::uint8_t> rgba;
    switch ((choice >> 1) % 3) {
    case 0: rgba = DxtUtil::DecompressDxt1(bytes, data.size(), width, height, mode); break;
    case 1: rgba = DxtUtil::DecompressDxt3(bytes, data.size(), width, height, mode); break;
    default: rgba = DxtUtil::DecompressDxt5(bytes, data.size(), width, height, mode); break;
    }
    const bool empty = width <= 0 || height <= 0;
    requireThat(rgba.size() == (empty ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4));
}

void decodeSurface(std::uint8_t choice, const std::string& data, int width, int height, int pitch)
{
    std::vector<std::uint8_t> rgba;
    std::vector<float> channels;
    const auto missing = (choice & 1) != 0 ? MissingColorChannels::One : MissingColorChannels::Zero;
    SurfaceFormatDecoder::DecodePixels((choice >> 1) % 28, reinterpret_cast<const std::uint8_t*>(data.data()),
                                       data.size(), pitch, width, height, rgba, channels, missing);
    const bool empty = width <= 0 || height <= 0;
    const std::size_t values = empty ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    requireThat(rgba.size() == values && channels.size() == values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.takeByte();
    const int width = sizeFrom(input.takeByte());
    const int height = sizeFrom(input.takeByte());
    const int pitch = static_cast<int>(input.takeByte()) - 16;
    const std::string rest = input.takeRest();
    try {
        if (choice < 128) {
            decodeDxt(choice, rest, width, height);
        } else {
            decodeSurface(static_cast<std::uint8_t>(choice - 128), rest, width, height, pitch);
        }
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::runtime_error&) {
    } catch (const System::ArgumentOutOfRangeException&) {
    }
    return 0;
}
