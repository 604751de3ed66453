#include "framework/input/TouchCollection.h"

#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Input::Touch {

namespace {

void checkCount(const std::vector<TouchLocation>& touches)
{
    if (touches.size() > TouchCollection::MaximumTouches) {
        throw System::ArgumentOutOfRangeException("touches");
    }
}

}  // namespace

TouchCollection::Enumerator::Enumerator(const TouchCollection& collection) : touches_(collection.touches_) {}

bool TouchCollection::Enumerator::MoveNext()
{
    const auto count = static_cast<std::int32_t>(touches_.size());
    if (position_ < count) {
        ++position_;
    }
    return position_ < count;
}

void TouchCollection::Enumerator::Reset()
{
    position_ = -1;
}

const TouchLocation& TouchCollection::Enumerator::Current() const
{
    if (position_ < 0 || position_ >= static_cast<std::int32_t>(touches_.size())) {
        throw System::ArgumentOutOfRangeException("index");
    }
    return touches_[static_cast<std::size_t>(position_)];
}

TouchCollection::TouchCollection(const std::vector<TouchLocation>& touches) : isConnected_(true), touches_(touches)
{
    checkCount(touches_);
}

TouchCollection::TouchCollection(std::vector<TouchLocation>&& touches)
    : isConnected_(true), touches_(std::move(touches))
{
    checkCount(touches_);
}

TouchCollection::TouchCollection(std::vector<TouchLocation> touches, bool isConnected)
    : TouchCollection(std::move(touches))
{
    isConnected_ = isConnected;
}

const TouchLocation& TouchCollection::operator[](std::size_t index) const
{
    if (index >= touches_.size()) {
        throw System::ArgumentOutOfRangeException("TouchCollection index out of range");
    }
    return touches_[index];
}

std::int32_t TouchCollection::IndexOf(const TouchLocation& touch) const
{
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i] == touch) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool TouchCollection::FindById(std::int32_t id, TouchLocation& found) const
{
    for (const TouchLocation& touch : touches_) {
        if (touch.getIdProperty() == id) {
            found = touch;
            return true;
        }
    }
    found = TouchLocation();
    return false;
}

void TouchCollection::CopyTo(std::vector<TouchLocation>& array, std::int32_t arrayIndex) const
{
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
        throw System::ArgumentOutOfRangeException("TouchCollection::CopyTo: arrayIndex is out of range");
    }
    array.insert(array.begin() + arrayIndex, touches_.begin(), touches_.end());
}

void TouchCollection::setItemProperty(std::size_t, const TouchLocation&)
{
    throw System::NotSupportedException();
}

void TouchCollection::Add(const TouchLocation&)
{
    throw System::NotSupportedException();
}

void TouchCollection::Clear()
{
    throw System::NotSupportedException();
}

bool TouchCollection::Remove(const TouchLocation&)
{
    throw System::NotSupportedException();
}

void TouchCollection::RemoveAt(std::int32_t)
{
    throw System::NotSupportedException();
}

void TouchCollection::Insert(std::int32_t, const TouchLocation&)
{
    throw System::NotSupportedException();
}

}  // namespace Microsoft::Xna::Framework::Input::Touch
