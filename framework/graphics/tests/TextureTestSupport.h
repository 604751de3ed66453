#pragma once

// Devices with textures: a texture of any format and type name, and checks
// on the slots of a device.

#include "framework/graphics/Texture.h"
#include "framework/graphics/tests/BufferTestSupport.h"
#include "framework/graphics/tests/DeviceTestSupport.h"

#include <string>

namespace VraTest {

// A texture with the format and type name a test needs; no renderer object.
class FakeTexture : public Microsoft::Xna::Framework::Graphics::Texture {
public:
    FakeTexture(Microsoft::Xna::Framework::Graphics::GraphicsDevice* device,
                Microsoft::Xna::Framework::Graphics::SurfaceFormat format,
                std::string typeName = "Test.FakeTexture")
        : Texture(device), typeName_(std::move(typeName))
    {
        setFormatInternal(format);
    }
    FakeTexture(FakeTexture&& other) noexcept = default;
    FakeTexture& operator=(FakeTexture&& other) noexcept = default;
    ~FakeTexture() override { Dispose(false); }

    const std::string& GetTypeName() const override { return typeName_; }

private:
    std::string typeName_;
};

class TextureFixture : public DeviceFixture {
protected:
    using GraphicsProfile = Microsoft::Xna::Framework::Graphics::GraphicsProfile;
    using SurfaceFormat = Microsoft::Xna::Framework::Graphics::SurfaceFormat;
    using Texture = Microsoft::Xna::Framework::Graphics::Texture;

    std::unique_ptr<GraphicsDevice> MakeDeviceFor(GraphicsProfile profile)
    {
        return MakeDevice(Windowed(), profile);
    }

    // The indices of the pixel slots that hold the texture.
    static std::vector<int> SlotsHolding(const GraphicsDevice& device, const Texture* texture)
    {
        std::vector<int> slots;
        for (int i = 0; i < 16; ++i) {
            if (device.getTexturesProperty().SlotInternal(i) == texture) {
                slots.push_back(i);
            }
        }
        return slots;
    }
};

}  // namespace VraTest
