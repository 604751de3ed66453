#pragma once

#include "framework/input/TouchLocation.h"
#include "runtime/IDisposable.h"
#include "runtime/IEnumeratorOfT.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Microsoft::Xna::Framework::Input::Touch {

class TouchPanel;

// A read-only list of at most eight touches.
class TouchCollection {
public:
    static constexpr std::size_t MaximumTouches = 8;

    class Enumerator : public System::Collections::Generic::IEnumerator<TouchLocation>, public System::IDisposable {
    public:
        explicit Enumerator(const TouchCollection& collection);

        bool MoveNext() override;
        void Reset() override;
        const TouchLocation& Current() const override;
        void Dispose() override {}

    private:
        std::vector<TouchLocation> touches_;
        std::int32_t position_ = -1;
    };

    using const_iterator = std::vector<TouchLocation>::const_iterator;
    using iterator = std::vector<TouchLocation>::iterator;

    // Not connected, empty.
    TouchCollection() = default;
    // Connected; more than eight touches throw ArgumentOutOfRangeException.
    explicit TouchCollection(const std::vector<TouchLocation>& touches);
    explicit TouchCollection(std::vector<TouchLocation>&& touches);

    std::int32_t getCountProperty() const { return static_cast<std::int32_t>(touches_.size()); }
    bool getIsConnectedProperty() const { return isConnected_; }
    bool getIsReadOnlyProperty() const { return true; }
    bool empty() const { return touches_.empty(); }
    const_iterator begin() const { return touches_.begin(); }
    const_iterator end() const { return touches_.end(); }
    iterator begin() { return touches_.begin(); }
    iterator end() { return touches_.end(); }

    const TouchLocation& operator[](std::size_t index) const;
    bool Contains(const TouchLocation& touch) const { return IndexOf(touch) >= 0; }
    std::int32_t IndexOf(const TouchLocation& touch) const;
    bool FindById(std::int32_t id, TouchLocation& found) const;
    // Inserts the touches at `arrayIndex`, moving later elements back.
    void CopyTo(std::vector<TouchLocation>& array, std::int32_t arrayIndex) const;

    // The collection is read-only: each of these throws NotSupportedException.
    void setItemProperty(std::size_t index, const TouchLocation& touch);
    void Add(const TouchLocation& touch);
    void Clear();
    bool Remove(const TouchLocation& touch);
    void RemoveAt(std::int32_t index);
    void Insert(std::int32_t index, const TouchLocation& touch);

    Enumerator GetEnumerator() const { return Enumerator(*this); }

private:
    friend class TouchPanel;

    TouchCollection(std::vector<TouchLocation> touches, bool isConnected);

    bool isConnected_ = false;
    std::vector<TouchLocation> touches_;
};

}  // namespace Microsoft::Xna::Framework::Input::Touch
