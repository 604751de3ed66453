#pragma once

#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/IList.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace System::Collections::ObjectModel {

// A snapshot of a vector that nothing can change. Copies of the collection and
// its enumerators share the elements, so an enumerator outlives its collection.
//
// Every modifying operation throws NotSupportedException, and so does the
// non-const operator[]: index a const collection, or call getItem, to read.
template <typename T>
class ReadOnlyCollection : public Generic::IList<T> {
public:
    class Enumerator : public Generic::IEnumerator<T> {
    public:
        explicit Enumerator(std::shared_ptr<const std::vector<T>> items) : items_(std::move(items)) {}

        bool MoveNext() override
        {
            if (state_ == finished) {
                return false;
            }
            const std::int32_t next = index_ + 1;
            if (next < static_cast<std::int32_t>(items_->size())) {
                index_ = next;
                state_ = positioned;
                return true;
            }
            index_ = static_cast<std::int32_t>(items_->size());
            state_ = finished;
            return false;
        }

        void Reset() override
        {
            index_ = -1;
            state_ = notStarted;
        }

        const T& Current() const override
        {
            if (state_ == notStarted) {
                throw InvalidOperationException("Enumeration has not started. Call MoveNext.");
            }
            if (state_ == finished) {
                throw InvalidOperationException("Enumeration already finished.");
            }
            return (*items_)[static_cast<std::size_t>(index_)];
        }

    private:
        static constexpr std::int32_t notStarted = 0;
        static constexpr std::int32_t positioned = 1;
        static constexpr std::int32_t finished = 2;

        std::shared_ptr<const std::vector<T>> items_;
        std::int32_t index_ = -1;
        std::int32_t state_ = notStarted;
    };

    explicit ReadOnlyCollection(std::vector<T> items)
        : items_(std::make_shared<const std::vector<T>>(std::move(items)))
    {
    }

    std::unique_ptr<Generic::IEnumerator<T>> GetEnumerator() const override
    {
        return std::make_unique<Enumerator>(items_);
    }

    int getCountProperty() const override { return static_cast<int>(items_->size()); }
    bool getIsReadOnlyProperty() const override { return true; }

    const T& operator[](int index) const override { return getItem(index); }

    const T& getItem(int index) const override
    {
        if (index < 0 || index >= getCountProperty()) {
            throw ArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return (*items_)[static_cast<std::size_t>(index)];
    }

    // The stored element is on the left of the comparison.
    int IndexOf(const T& item) const override
    {
        for (std::size_t i = 0; i < items_->size(); ++i) {
            if ((*items_)[i] == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool Contains(const T& item) const override { return IndexOf(item) >= 0; }

    void Add(const T&) override { throwReadOnly(); }
    void Clear() override { throwReadOnly(); }
    bool Remove(const T&) override { throwReadOnly(); }
    void Insert(int, const T&) override { throwReadOnly(); }
    void setItem(int, const T&) override { throwReadOnly(); }
    void RemoveAt(int) override { throwReadOnly(); }
    T& operator[](int) override { throwReadOnly(); }

private:
    [[noreturn]] static void throwReadOnly() { throw NotSupportedException("Collection is read-only."); }

    std::shared_ptr<const std::vector<T>> items_;
};

}  // namespace System::Collections::ObjectModel
