#pragma once

#include "framework/audio/media/MediaDisposal.h"
#include "framework/audio/media/MediaNameHash.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <string>
#include <utility>

namespace Microsoft::Xna::Framework::Media {

class AlbumCollection;
class SongCollection;

// A named group of the media library (an artist or a genre): it points to its
// albums and songs but owns none of them, and equals a live group of its own
// kind with the same name. Derived names its kind in kKindName.
template <typename Derived>
class NamedMediaGroup : public System::Object, public System::IDisposable {
public:
    std::string getNameProperty() const
    {
        throwIfDisposed();
        return name_;
    }
    AlbumCollection* getAlbumsProperty() const
    {
        throwIfDisposed();
        return albums_;
    }
    SongCollection* getSongsProperty() const
    {
        throwIfDisposed();
        return songs_;
    }
    bool getIsDisposedProperty() const { return isDisposed_; }

    std::string ToString() const override { return getNameProperty(); }

    bool Equals(const System::Object* other) const override
    {
        throwIfDisposed();
        return Equals(dynamic_cast<const Derived*>(other));
    }

    bool Equals(const Derived* other) const
    {
        throwIfDisposed();
        if (other == nullptr) {
            return false;
        }
        if (other == this) {
            return true;
        }
        return !other->isDisposed_ && other->name_ == name_;
    }

    std::int32_t GetHashCode() const override
    {
        throwIfDisposed();
        return MediaNameHash(name_);
    }

    const std::string& GetTypeName() const override
    {
        static const std::string typeName = std::string("Microsoft.Xna.Framework.Media.") + Derived::kKindName;
        return typeName;
    }

    void Dispose() override { isDisposed_ = true; }

    friend bool operator==(const Derived& a, const Derived& b)
    {
        if (&a == &b) {
            return true;
        }
        a.throwIfDisposed();
        return !b.isDisposed_ && a.name_ == b.name_;
    }

    friend bool operator!=(const Derived& a, const Derived& b) { return !(a == b); }

protected:
    NamedMediaGroup(std::string name, AlbumCollection* albums, SongCollection* songs)
        : name_(std::move(name)), albums_(albums), songs_(songs)
    {
    }

    void throwIfDisposed() const { ThrowIfMediaObjectDisposed(isDisposed_, Derived::kKindName); }

    std::string name_;
    AlbumCollection* albums_;
    SongCollection* songs_;
    bool isDisposed_ = false;
};

}  // namespace Microsoft::Xna::Framework::Media
