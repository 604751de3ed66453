#include "framework/app/GameComponentCollection.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/NullReferenceException.h"

#include <algorithm>
#include <utility>

namespace Microsoft::Xna::Framework {

const std::string& GameComponentCollection::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.GameComponentCollection";
    return name;
}

void GameComponentCollection::Add(IGameComponent* component)
{
    InsertItem(components_.size(), component);
}

void GameComponentCollection::Add(const std::shared_ptr<IGameComponent>& component)
{
    Insert(components_.size(), component);
}

void GameComponentCollection::Insert(std::size_t index, IGameComponent* component)
{
    InsertItem(index, component);
}

void GameComponentCollection::Insert(std::size_t index, const std::shared_ptr<IGameComponent>& component)
{
    ThrowIfIndexBeyond(index, components_.size() + 1);
    IGameComponent* raw = component.get();
    const bool ownerAdded = raw != nullptr && owners_.emplace(raw, component).second;
    try {
        InsertItem(index, raw);
    } catch (...) {
        if (ownerAdded && !Contains(raw)) {
            owners_.erase(raw);
        }
        throw;
    }
}

bool GameComponentCollection::Remove(IGameComponent* component)
{
    const std::int32_t index = IndexOf(component);
    if (index < 0) {
        return false;
    }
    RemoveItem(static_cast<std::size_t>(index));
    return true;
}

void GameComponentCollection::RemoveAt(std::size_t index)
{
    RemoveItem(index);
}

void GameComponentCollection::Clear()
{
    ClearItems();
}

void GameComponentCollection::SetItem(std::size_t, IGameComponent*)
{
    throw System::NotSupportedException(
        "Cannot set a value using operator[] on GameComponentCollection.  Use Add/Remove instead.");
}

std::int32_t GameComponentCollection::IndexOf(const IGameComponent* component) const
{
    const auto found = std::find(components_.begin(), components_.end(), component);
    return found == components_.end() ? -1 : static_cast<std::int32_t>(found - components_.begin());
}

bool GameComponentCollection::Contains(const IGameComponent* component) const
{
    return IndexOf(component) != -1;
}

IGameComponent* GameComponentCollection::operator[](std::size_t index) const
{
    ThrowIfIndexBeyond(index, components_.size());
    return components_[index];
}

std::uint64_t GameComponentCollection::getCountProperty() const
{
    return components_.size();
}

GameComponentCollection::List::iterator GameComponentCollection::begin()
{
    return components_.begin();
}

GameComponentCollection::List::iterator GameComponentCollection::end()
{
    return components_.end();
}

GameComponentCollection::List::const_iterator GameComponentCollection::begin() const
{
    return components_.begin();
}

GameComponentCollection::List::const_iterator GameComponentCollection::end() const
{
    return components_.end();
}

GameComponentCollection::Enumerator GameComponentCollection::GetEnumerator() const
{
    return Enumerator(this);
}

void GameComponentCollection::OnComponentAdded(const GameComponentCollectionEventArgs& args)
{
    ComponentAdded.Raise(this, args);
}

void GameComponentCollection::OnComponentRemoved(const GameComponentCollectionEventArgs& args)
{
    ComponentRemoved.Raise(this, args);
}

void GameComponentCollection::InsertItem(std::size_t index, IGameComponent* component)
{
    ThrowIfIndexBeyond(index, components_.size() + 1);
    if (IndexOf(component) != -1) {
        throw System::ArgumentException(
            "Cannot add the same game component to a game component collection multiple times.");
    }
    components_.insert(components_.begin() + static_cast<std::ptrdiff_t>(index), component);
    ++version_;
    if (component != nullptr) {
        OnComponentAdded(GameComponentCollectionEventArgs(component));
    }
}

void GameComponentCollection::RemoveItem(std::size_t index)
{
    ThrowIfIndexBeyond(index, components_.size());
    IGameComponent* component = components_[index];
    components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(index));
    ++version_;
    // Kept alive until the handlers have seen it.
    std::shared_ptr<IGameComponent> owner;
    if (const auto found = owners_.find(component); found != owners_.end()) {
        owner = std::move(found->second);
        owners_.erase(found);
    }
    if (component != nullptr) {
        OnComponentRemoved(GameComponentCollectionEventArgs(component));
    }
}

void GameComponentCollection::ClearItems()
{
    // Handlers may change the collection, so the count is read every time.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        IGameComponent* component = components_[index];
        const std::shared_ptr<IGameComponent> owner = OwnerOf(component);
        OnComponentRemoved(GameComponentCollectionEventArgs(component));
    }
    components_.clear();
    ++version_;
    // Destroying an owned component may run arbitrary code: empty the map first.
    auto released = std::move(owners_);
    owners_.clear();
}

void GameComponentCollection::ThrowIfIndexBeyond(std::size_t index, std::size_t limit) const
{
    if (index >= limit) {
        throw System::ArgumentOutOfRangeException("index");
    }
}

std::vector<std::shared_ptr<IGameComponent>> GameComponentCollection::OwnedComponentsSnapshot() const
{
    std::vector<std::shared_ptr<IGameComponent>> owned;
    owned.reserve(owners_.size());
    for (const auto& [component, owner] : owners_) {
        owned.push_back(owner);
    }
    return owned;
}

std::shared_ptr<IGameComponent> GameComponentCollection::OwnerOf(IGameComponent* component) const
{
    const auto found = owners_.find(component);
    return found == owners_.end() ? nullptr : found->second;
}

GameComponentCollection::Enumerator::Enumerator(const GameComponentCollection* collection)
    : collection_(collection)
    , version_(collection != nullptr ? collection->version_ : 0)
{
}

bool GameComponentCollection::Enumerator::MoveNext()
{
    CheckVersion();
    if (nextIndex_ < collection_->components_.size()) {
        current_ = collection_->components_[nextIndex_];
        ++nextIndex_;
        heldCurrent_ = collection_->OwnerOf(current_);
        hasCurrent_ = true;
        return true;
    }
    current_ = nullptr;
    heldCurrent_.reset();
    hasCurrent_ = false;
    return false;
}

void GameComponentCollection::Enumerator::Reset()
{
    CheckVersion();
    nextIndex_ = 0;
    current_ = nullptr;
    heldCurrent_.reset();
    hasCurrent_ = false;
}

std::any GameComponentCollection::Enumerator::getCurrentProperty() const
{
    if (!hasCurrent_) {
        throw System::InvalidOperationException("Enumerator has no current component.");
    }
    return std::any(current_);
}

IGameComponent* const& GameComponentCollection::Enumerator::Current() const
{
    return current_;
}

void GameComponentCollection::Enumerator::Dispose()
{
}

void GameComponentCollection::Enumerator::CheckVersion() const
{
    if (collection_ == nullptr) {
        throw System::NullReferenceException();
    }
    if (version_ != collection_->version_) {
        throw System::InvalidOperationException("Collection was modified during enumeration.");
    }
}

}  // namespace Microsoft::Xna::Framework
