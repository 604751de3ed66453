#pragma once

#include "framework/app/IGameComponent.h"

#include "runtime/EventArgs.h"

namespace Microsoft::Xna::Framework {

class GameComponentCollectionEventArgs : public System::EventArgs {
public:
    explicit GameComponentCollectionEventArgs(IGameComponent* gameComponent)
        : gameComponent_(gameComponent)
    {
    }

    // May be null.
    IGameComponent* getGameComponentProperty() const { return gameComponent_; }

private:
    IGameComponent* gameComponent_;
};

}  // namespace Microsoft::Xna::Framework
