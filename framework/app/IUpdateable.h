#pragma once

#include "framework/app/GameTime.h"

#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"

#include <cstdint>

namespace Microsoft::Xna::Framework {

// Updated every tick in ascending update order while enabled. An
// implementation raises its order-changed event with itself as sender.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual bool getEnabledProperty() const = 0;
    virtual std::int32_t getUpdateOrderProperty() const = 0;
    virtual System::EventHandler<System::EventArgs>& getEnabledChangedEvent() = 0;
    virtual System::EventHandler<System::EventArgs>& getUpdateOrderChangedEvent() = 0;
    virtual void Update(GameTime& gameTime) = 0;
};

}  // namespace Microsoft::Xna::Framework
