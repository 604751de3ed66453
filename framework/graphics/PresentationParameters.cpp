#include "framework/graphics/PresentationParameters.h"

namespace Microsoft::Xna::Framework::Graphics {

PresentationParameters PresentationParameters::CreateWindowedEXT(int width, int height)
{
    PresentationParameters parameters;
    parameters.backBufferWidth_ = width;
    parameters.backBufferHeight_ = height;
    parameters.isFullScreen_ = false;
    return parameters;
}

const std::string& PresentationParameters::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.PresentationParameters";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
