#pragma once

#include "runtime/IDisposable.h"
#include "runtime/IEnumeratorOfT.h"

#include <cstdint>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class Effect;

// The distinct effects of a mesh's parts; every change moves the version so
// that enumerators notice it.
class ModelEffectCollection {
public:
    class Enumerator : public System::Collections::Generic::IEnumerator<Effect*>, public System::IDisposable {
    public:
        explicit Enumerator(const ModelEffectCollection* collection);

        bool MoveNext() override;
        void Reset() override;
        std::any getCurrentProperty() const override { return std::any(current_); }
        Effect* const& Current() const override { return current_; }
        void Dispose() override {}

    private:
        void throwIfChanged() const;

        const ModelEffectCollection* collection_;
        int position_ = -1;
        Effect* current_ = nullptr;
        bool hasCurrent_ = false;
        std::uint64_t version_;
    };

    using const_iterator = std::vector<Effect*>::const_iterator;

    int getCountProperty() const { return static_cast<int>(items_.size()); }
    Effect* operator[](int index) const;
    bool Contains(const Effect* effect) const;
    void Add(Effect* effect);
    // False when the effect is not in the list.
    bool Remove(const Effect* effect);
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    Enumerator GetEnumerator() const { return Enumerator(this); }

private:
    std::vector<Effect*> items_;
    std::uint64_t version_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
