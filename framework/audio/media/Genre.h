#pragma once

#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <string>

namespace Microsoft::Xna::Framework::Media {

class AlbumCollection;
class SongCollection;

// A genre of the media library. It points to its albums and songs but owns none of them.
class Genre : public System::Object, public System::IDisposable {
public:
    Genre(std::string name, AlbumCollection* albums, SongCollection* songs);

    std::string getNameProperty() const;
    AlbumCollection* getAlbumsProperty() const;
    SongCollection* getSongsProperty() const;
    bool getIsDisposedProperty() const { return isDisposed_; }

    std::string ToString() const override;
    bool Equals(const System::Object* other) const override;
    bool Equals(const Genre* other) const;
    std::int32_t GetHashCode() const override;
    const std::string& GetTypeName() const override;
    void Dispose() override;

    friend bool operator==(const Genre& a, const Genre& b);
    friend bool operator!=(const Genre& a, const Genre& b);

private:
    void throwIfDisposed() const;

    std::string name_;
    AlbumCollection* albums_;
    SongCollection* songs_;
    bool isDisposed_ = false;
};

}  // namespace Microsoft::Xna::Framework::Media
