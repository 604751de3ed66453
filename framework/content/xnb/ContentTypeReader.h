#pragma once

#include "framework/content/ContentDisposal.h"
#include "framework/content/ContentReader.h"
#include "framework/content/ContentTypeReaderBase.h"
#include "framework/content/ContentTypeReaderManager.h"
#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Color.h"
#include "framework/math/Matrix.h"
#include "framework/math/Plane.h"
#include "framework/math/Point.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Ray.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"
#include "framework/platform/ContentOwnedResource.h"
#include "runtime/DateTime.h"
#include "runtime/Decimal.h"
#include "runtime/TimeSpan.h"
#include "runtime/Type.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Microsoft::Xna::Framework::Content {

namespace detail {

// Values written inline, without a reader index, inside nullables and collections.
template <typename T>
struct IsXnbValueType
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_same_v<T, System::Decimal>
          || std::is_same_v<T, System::DateTime> || std::is_same_v<T, System::TimeSpan> || std::is_same_v<T, Quaternion>
          || std::is_same_v<T, BoundingBox> || std::is_same_v<T, BoundingSphere> || std::is_same_v<T, Ray>
          || std::is_same_v<T, Color> || std::is_same_v<T, Plane> || std::is_same_v<T, Point> || std::is_same_v<T, Matrix>
          || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>
          || std::is_same_v<T, Rectangle>> {};
template <typename T>
struct IsXnbValueType<std::optional<T>> : std::true_type {};

}  // namespace detail

// A type reader with a typed `Read`: the existing instance arrives unwrapped and
// must be exactly T; the result leaves as exactly T.
template <typename T>
class ContentTypeReader : public ContentTypeReaderBase {
public:
    std::any ReadUntyped(ContentReader& input, std::any existingInstance) override
    {
        std::optional<T> existing;
        if (existingInstance.has_value()) {
            T* held = std::any_cast<T>(&existingInstance);
            if (held == nullptr) {
                detail::ThrowReadTypeMismatch(input.getAssetNameProperty(), FileTypeName(), existingInstance.type());
            }
            existing.emplace(std::move(*held));
        }
        return std::any(Read(input, std::move(existing)));
    }

    bool TargetIsValueType() const override { return detail::IsXnbValueType<T>::value; }

    std::shared_ptr<System::IDisposable> DisposableResult(const std::any& result) const override
    {
        const T* held = std::any_cast<T>(&result);
        if (held == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_polymorphic_v<T> && !detail::HasContentDisposalRecord<T>) {
            const auto* owned = dynamic_cast<const VRA::Internal::ContentOwnedResource*>(held);
            return owned != nullptr ? owned->GetContentDisposalRecord() : nullptr;
        } else {
            return detail::DisposalRecordOf(*held);
        }
    }

    virtual T Read(ContentReader& input, std::optional<T> existingInstance) = 0;

protected:
    // Every construction teaches the registry which XNB name T carries.
    explicit ContentTypeReader(std::string targetTypeName)
        : ContentTypeReaderBase(std::move(targetTypeName))
    {
        detail::AssociateReaderTargetType(System::Type::Of<T>(), getTargetTypeNameProperty());
    }

private:
    std::string FileTypeName() const
    {
        return getTargetTypeNameProperty().empty() ? VRA::Internal::Xnb::ContentReaderTypeName(typeid(T))
                                                   : getTargetTypeNameProperty();
    }
};

}  // namespace Microsoft::Xna::Framework::Content
