#pragma once

namespace Microsoft::Xna::Framework {

// A part of the game that the game initialises once. It may also be
// IUpdateable, IDrawable and System::IDisposable.
class IGameComponent {
public:
    virtual ~IGameComponent() = default;
    virtual void Initialize() = 0;
};

}  // namespace Microsoft::Xna::Framework
