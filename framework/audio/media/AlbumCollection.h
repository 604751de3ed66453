#pragma once

#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Media {

class Album;

// A read-only list of albums that it does not own.
class AlbumCollection : public System::Object, public System::IDisposable {
public:
    explicit AlbumCollection(std::vector<Album*> albums);

    std::int32_t getCountProperty() const;
    Album* operator[](int index) const;
    std::vector<Album*>::iterator begin();
    std::vector<Album*>::iterator end();
    std::vector<Album*>::const_iterator begin() const;
    std::vector<Album*>::const_iterator end() const;
    bool getIsDisposedProperty() const { return isDisposed_; }

    const std::string& GetTypeName() const override;
    // Empties the list; the albums are left alone.
    void Dispose() override;

private:
    void throwIfDisposed() const;

    std::vector<Album*> albums_;
    bool isDisposed_ = false;
};

}  // namespace Microsoft::Xna::Framework::Media
