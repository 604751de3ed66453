#pragma once

#include "framework/graphics/ContentLossFlag.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/VertexBuffer.h"

namespace Microsoft::Xna::Framework::Graphics {

// A vertex buffer the application refills; it reports when the GL context took
// its contents with it.
class DynamicVertexBuffer : public VertexBuffer, public VRA::Internal::Graphics::IContentLosable {
public:
    DynamicVertexBuffer(GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount,
                        BufferUsage usage);
    DynamicVertexBuffer(GraphicsDevice& device, const System::Type& vertexType, int vertexCount, BufferUsage usage);

    const std::string& GetTypeName() const override;
    bool getIsContentLostProperty() const { return contentLost_.IsLost(*this); }
    void NotifyContentLostEXT() override { contentLost_.Notify(this, ContentLost); }
    void ClearContentLostEXT() override { contentLost_.Clear(); }

    System::EventHandler<System::EventArgs> ContentLost;

private:
    ContentLossFlag contentLost_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
