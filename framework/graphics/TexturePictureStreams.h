#pragma once

#include "framework/graphics/DecodedImage.h"

namespace System::IO {
class Stream;
}

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}

// Picture streams to mip chains and the checks of saving textures as pictures.
namespace VRA::Internal::Graphics {

// PNG, JPEG or GIF (or only DDS when ddsOnly) read from where the stream
// stands, or from its start when it stands at its end. A positive
// maxDimension refuses larger pictures from their header, before decoding.
DecodedImage DecodeStreamToImageData(System::IO::Stream& stream, int maxDimension,
                                     const Microsoft::Xna::Framework::Graphics::GraphicsDevice* device, bool ddsOnly,
                                     bool allowCompressed);
void ValidateSaveStream(const System::IO::Stream* stream);
void ValidateSaveTargetDimensions(int width, int height);
// VRA_GRAPHICS_JPEG_SAVE_QUALITY read as std::stoi would, else 100.
int GetJpegSaveQuality();

}  // namespace VRA::Internal::Graphics
