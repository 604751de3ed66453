#pragma once

#include "runtime/TimeSpan.h"

namespace Microsoft::Xna::Framework {

// The time handed to Update and Draw.
class GameTime {
public:
    GameTime() = default;
    GameTime(const System::TimeSpan& totalGameTime, const System::TimeSpan& elapsedGameTime);
    GameTime(const System::TimeSpan& totalGameTime, const System::TimeSpan& elapsedGameTime, bool isRunningSlowly);

    const System::TimeSpan& getTotalGameTimeProperty() const;
    void setTotalGameTimeProperty(const System::TimeSpan& value);
    const System::TimeSpan& getElapsedGameTimeProperty() const;
    void setElapsedGameTimeProperty(const System::TimeSpan& value);
    bool getIsRunningSlowlyProperty() const;
    void setIsRunningSlowlyProperty(bool value);

private:
    System::TimeSpan totalGameTime_;
    System::TimeSpan elapsedGameTime_;
    bool isRunningSlowly_ = false;
};

}  // namespace Microsoft::Xna::Framework
