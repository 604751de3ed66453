#pragma once

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;
class Texture;

// The texture slots of a device stage. Records which texture sits in which
// slot and enforces the rules for putting it there; neither the device nor
// the renderer is told. A vertex collection offers 4 slots on HiDef and none
// on Reach; every other collection 16.
class TextureCollection {
public:
    static constexpr int SlotCount = 16;

    TextureCollection() : TextureCollection(nullptr, false) {}
    TextureCollection(GraphicsDevice* device, bool isVertex);
    // Slots name objects by address; a copy would not be told when they go away.
    TextureCollection(const TextureCollection&) = delete;
    TextureCollection& operator=(const TextureCollection&) = delete;

    int ActiveTextureCount() const;
    Texture* operator[](int index) const;
    void operator()(int index, Texture* texture);

    // Empties every slot that holds the texture, also beyond the active ones.
    void RemoveDisposedTexture(const Texture* texture) noexcept;
    // Every slot that holds `from` holds `to` afterwards.
    void ReplaceMovedTexture(const Texture* from, Texture* to) noexcept;
    // Any of the 16 slots, without checks.
    Texture* SlotInternal(int index) const { return slots_[static_cast<std::size_t>(index)]; }

private:
    void throwIfDeviceDisposed() const;
    void throwIfOutside(int index) const;
    void checkTexture(const Texture& texture) const;

    std::vector<Texture*> slots_;
    GraphicsDevice* device_;
    bool isVertex_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
