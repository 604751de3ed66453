#pragma once

#include "framework/graphics/GraphicsProfile.h"

namespace VRA {

// The profile a new graphics device manager starts with; Reach until set.
void SetProjectGraphicsProfileEXT(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);
Microsoft::Xna::Framework::Graphics::GraphicsProfile GetProjectGraphicsProfileEXT();

// Sets the project profile when constructed, typically as a static object.
class ProjectGraphicsProfileEXT {
public:
    explicit ProjectGraphicsProfileEXT(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile)
    {
        SetProjectGraphicsProfileEXT(profile);
    }
};

}  // namespace VRA
