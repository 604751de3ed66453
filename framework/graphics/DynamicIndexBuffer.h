#pragma once

#include "framework/graphics/ContentLossFlag.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IndexBuffer.h"

namespace Microsoft::Xna::Framework::Graphics {

// An index buffer the application refills; it reports when the GL context took
// its contents with it.
class DynamicIndexBuffer : public IndexBuffer, public VRA::Internal::Graphics::IContentLosable {
public:
    DynamicIndexBuffer(GraphicsDevice& device, IndexElementSize elementSize, int indexCount, BufferUsage usage);
    DynamicIndexBuffer(GraphicsDevice& device, const System::Type& indexType, int indexCount, BufferUsage usage);

    const std::string& GetTypeName() const override;
    bool getIsContentLostProperty() const { return contentLost_.IsLost(*this); }
    void NotifyContentLostEXT() override { contentLost_.Notify(this, ContentLost); }
    void ClearContentLostEXT() override { contentLost_.Clear(); }

    System::EventHandler<System::EventArgs> ContentLost;

private:
    ContentLossFlag contentLost_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
