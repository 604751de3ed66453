#pragma once

#include "game/render/SmoothPart.h"

#include <unordered_map>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class ModelMeshPart;
}

namespace OmbrixDravlin::Game {

// Subdivided copies of model parts, each made the first time its part is
// drawn and kept for the cache's life. A part that cannot be made smoother is
// remembered too, so it is tried once.
class SmoothPartCache {
public:
    // True when the smooth copy was drawn with the effect pass the caller
    // applied; false when the caller must draw the part itself.
    bool Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
              const Microsoft::Xna::Framework::Graphics::ModelMeshPart& part);

private:
    struct Entry {
        unsigned long long partId = 0;
        SmoothPart smooth;
    };

    const SmoothPart& Find(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                           const Microsoft::Xna::Framework::Graphics::ModelMeshPart& part);

    // Keyed by address; the part's id tells a new part at a freed part's
    // address from the old one, whose entry it then replaces.
    std::unordered_map<const Microsoft::Xna::Framework::Graphics::ModelMeshPart*, Entry> parts_;
};

} // namespace OmbrixDravlin::Game
