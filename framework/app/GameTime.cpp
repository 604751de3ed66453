#include "framework/app/GameTime.h"

namespace Microsoft::Xna::Framework {

GameTime::GameTime(const System::TimeSpan& totalGameTime, const System::TimeSpan& elapsedGameTime)
    : GameTime(totalGameTime, elapsedGameTime, false)
{
}

GameTime::GameTime(
    const System::TimeSpan& totalGameTime, const System::TimeSpan& elapsedGameTime, bool isRunningSlowly)
    : totalGameTime_(totalGameTime)
    , elapsedGameTime_(elapsedGameTime)
    , isRunningSlowly_(isRunningSlowly)
{
}

const System::TimeSpan& GameTime::getTotalGameTimeProperty() const
{
    return totalGameTime_;
}

void GameTime::setTotalGameTimeProperty(const System::TimeSpan& value)
{
    totalGameTime_ = value;
}

const System::TimeSpan& GameTime::getElapsedGameTimeProperty() const
{
    return elapsedGameTime_;
}

void GameTime::setElapsedGameTimeProperty(const System::TimeSpan& value)
{
    elapsedGameTime_ = value;
}

bool GameTime::getIsRunningSlowlyProperty() const
{
    return isRunningSlowly_;
}

void GameTime::setIsRunningSlowlyProperty(bool value)
{
    isRunningSlowly_ = value;
}

}  // namespace Microsoft::Xna::Framework
