#pragma once

#include "framework/platform/ContentOwnedResource.h"
#include "runtime/IDisposable.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Microsoft::Xna::Framework::Content::detail {

template <typename T>
struct IsSharedPointer : std::false_type {};
template <typename T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

template <typename T>
concept HasContentDisposalRecord = requires(const T& value) {
    { value.GetContentDisposalRecord() } -> std::convertible_to<std::shared_ptr<System::IDisposable>>;
};

// What a content manager must dispose for one loaded value: the shared record
// of a content-owned wrapper, else a disposable object itself; null for
// values that own nothing native.
template <typename T>
std::shared_ptr<System::IDisposable> DisposalRecordOf(const T& value)
{
    if constexpr (HasContentDisposalRecord<T>) {
        return value.GetContentDisposalRecord();
    } else if constexpr (IsSharedPointer<T>::value) {
        using Object = typename T::element_type;
        if constexpr (std::is_base_of_v<System::IDisposable, Object>) {
            if (value == nullptr) {
                return nullptr;
            }
            if (const auto* owned = dynamic_cast<const VRA::Internal::ContentOwnedResource*>(value.get())) {
                if (std::shared_ptr<System::IDisposable> record = owned->GetContentDisposalRecord()) {
                    return record;
                }
            }
            return std::shared_ptr<System::IDisposable>(value, value.get());
        } else {
            return nullptr;
        }
    } else {
        return nullptr;
    }
}

}  // namespace Microsoft::Xna::Framework::Content::detail
