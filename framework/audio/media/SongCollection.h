#pragma once

#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Media {

class Song;

// A read-only list of songs that it does not own.
class SongCollection : public System::Object, public System::IDisposable {
public:
    explicit SongCollection(std::vector<Song*> songs);

    std::int32_t getCountProperty() const;
    Song* operator[](int index) const;
    std::vector<Song*>::iterator begin();
    std::vector<Song*>::iterator end();
    std::vector<Song*>::const_iterator begin() const;
    std::vector<Song*>::const_iterator end() const;
    bool getIsDisposedProperty() const { return isDisposed_; }

    const std::string& GetTypeName() const override;
    // Empties the list; the songs are left alone.
    void Dispose() override;

private:
    void throwIfDisposed() const;

    std::vector<Song*> songs_;
    bool isDisposed_ = false;
};

}  // namespace Microsoft::Xna::Framework::Media
