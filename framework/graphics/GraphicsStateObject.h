#pragma once

#include "framework/graphics/GraphicsResource.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// A string literal usable as a template argument: the state object's type name.
template <std::size_t N>
struct StateTypeName {
    constexpr StateTypeName(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i) {
            value[i] = text[i];
        }
    }
    char value[N];
};

// The lifetime rules every device state object shares, over its settings
// record: read-only once a device has bound it; a copy is a fresh, unbound
// clone; assignment makes both objects one logical state; the stock instances
// are bound from the start and survive the disposal of any alias.
template <typename Settings, StateTypeName TypeName>
class GraphicsStateObject : public GraphicsResource {
public:
    GraphicsStateObject() : GraphicsResource(nullptr), record_(std::make_shared<Record>()) {}

    GraphicsStateObject(const GraphicsStateObject& other)
        : GraphicsResource(other), record_(std::make_shared<Record>(Record{other.record_->settings}))
    {
    }

    GraphicsStateObject& operator=(const GraphicsStateObject& other)
    {
        if (&other == this) {
            return *this;
        }
        GraphicsResource::operator=(other);
        record_ = other.record_;
        ShareResourceIdentityWith(other);
        return *this;
    }

    void ThrowIfBound() const
    {
        if (record_->bound) {
            throw System::InvalidOperationException(
                std::string("Cannot change read-only ") + TypeName.value +
                ". State objects become read-only the first time they are bound to a GraphicsDevice. To change "
                "property values, create a new " + TypeName.value + " instance.");
        }
    }

    // Makes the settings read-only and ties the state to the device.
    void BindForUse(GraphicsDevice* device) const
    {
        if (record_->disposed || getIsDisposedProperty()) {
            throw System::ObjectDisposedException(TypeName.value);
        }
        record_->bound = true;
        BindSharedResourceIdentityToDevice(device);
    }

    bool SharesSettingsWith(const GraphicsStateObject& other) const { return record_ == other.record_; }

    using GraphicsResource::Dispose;
    void Dispose(bool disposing) override
    {
        if (record_->stock) {
            // An alias of a stock state (a device's current state or sampler
            // slot, say) goes alone: the stock instance stays usable for every
            // other device.
            record_ = std::make_shared<Record>(*record_);
            record_->stock = false;
            DetachSharedIdentity();
            EnsureSharedIdentity();
        }
        record_->disposed = true;
        GraphicsResource::Dispose(disposing);
    }

    const std::string& GetTypeName() const override
    {
        static const std::string name = std::string("Microsoft.Xna.Framework.Graphics.") + TypeName.value;
        return name;
    }

protected:
    // A stock instance: named, bound from the start, never disposed through an alias.
    GraphicsStateObject(const std::string& name, const Settings& settings)
        : GraphicsResource(nullptr), record_(std::make_shared<Record>(Record{settings, true, false, true}))
    {
        setNameProperty(name);
    }

    const Settings& settings() const { return record_->settings; }

    template <typename T>
    void set(T Settings::*field, T value)
    {
        ThrowIfBound();
        record_->settings.*field = value;
    }

private:
    struct Record {
        Settings settings;
        bool bound = false;
        bool disposed = false;
        bool stock = false;
    };

    std::shared_ptr<Record> record_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
