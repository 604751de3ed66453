#pragma once

#include "framework/app/GameTime.h"

#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"

#include <cstdint>

namespace Microsoft::Xna::Framework {

// Drawn every drawn tick in ascending draw order while visible. An
// implementation raises its order-changed event with itself as sender.
class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual std::int32_t getDrawOrderProperty() const = 0;
    virtual bool getVisibleProperty() const = 0;
    virtual System::EventHandler<System::EventArgs>& getDrawOrderChangedEvent() = 0;
    virtual System::EventHandler<System::EventArgs>& getVisibleChangedEvent() = 0;
    virtual void Draw(const GameTime& gameTime) = 0;
};

}  // namespace Microsoft::Xna::Framework
