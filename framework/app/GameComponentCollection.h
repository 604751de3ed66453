#pragma once

#include "framework/app/GameComponentCollectionEventArgs.h"
#include "framework/app/IGameComponent.h"

#include "runtime/EventHandler.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Microsoft::Xna::Framework {

// The game's components in collection order. A component appears at most
// once; null entries are allowed. Components added by shared pointer are kept
// alive while they are in the collection; plain pointers are never deleted.
class GameComponentCollection : public System::Object {
public:
    using List = std::vector<IGameComponent*>;

    class Enumerator : public System::IDisposable {
    public:
        explicit Enumerator(const GameComponentCollection* collection);

        bool MoveNext();
        void Reset();
        // The current component as an IGameComponent*.
        std::any getCurrentProperty() const;
        // Unchecked.
        IGameComponent* const& Current() const;
        void Dispose() override;

    private:
        void CheckVersion() const;

        const GameComponentCollection* collection_;
        std::uint64_t version_ = 0;
        std::size_t nextIndex_ = 0;
        IGameComponent* current_ = nullptr;
        std::shared_ptr<IGameComponent> heldCurrent_;
        bool hasCurrent_ = false;
    };

    System::EventHandler<GameComponentCollectionEventArgs> ComponentAdded;
    System::EventHandler<GameComponentCollectionEventArgs> ComponentRemoved;

    GameComponentCollection() = default;
    GameComponentCollection(const GameComponentCollection&) = delete;
    GameComponentCollection& operator=(const GameComponentCollection&) = delete;

    const std::string& GetTypeName() const override;

    void Add(IGameComponent* component);
    void Add(const std::shared_ptr<IGameComponent>& component);
    void Insert(std::size_t index, IGameComponent* component);
    void Insert(std::size_t index, const std::shared_ptr<IGameComponent>& component);
    bool Remove(IGameComponent* component);
    void RemoveAt(std::size_t index);
    void Clear();
    // Always refused: components are added and removed, never replaced.
    void SetItem(std::size_t index, IGameComponent* component);

    std::int32_t IndexOf(const IGameComponent* component) const;
    bool Contains(const IGameComponent* component) const;
    IGameComponent* operator[](std::size_t index) const;
    std::uint64_t getCountProperty() const;

    List::iterator begin();
    List::iterator end();
    List::const_iterator begin() const;
    List::const_iterator end() const;
    Enumerator GetEnumerator() const;
    // Shares ownership of every component the collection owns, so a caller
    // walking the components keeps them alive while they remove themselves.
    std::vector<std::shared_ptr<IGameComponent>> OwnedComponentsSnapshot() const;

    void OnComponentAdded(const GameComponentCollectionEventArgs& args);
    void OnComponentRemoved(const GameComponentCollectionEventArgs& args);

private:
    void InsertItem(std::size_t index, IGameComponent* component);
    void RemoveItem(std::size_t index);
    void ClearItems();
    void ThrowIfIndexBeyond(std::size_t index, std::size_t limit) const;
    std::shared_ptr<IGameComponent> OwnerOf(IGameComponent* component) const;

    List components_;
    // Counts every insertion, removal and clear, so enumerators notice them.
    std::uint64_t version_ = 0;
    std::unordered_map<IGameComponent*, std::shared_ptr<IGameComponent>> owners_;
};

}  // namespace Microsoft::Xna::Framework
