#include "framework/app/GameComponentOrder.h"

#include <algorithm>
#include <cstddef>

namespace VRA::Internal {

namespace {

using Microsoft::Xna::Framework::IDrawable;
using Microsoft::Xna::Framework::IUpdateable;

std::int32_t OrderOf(const IUpdateable& updateable)
{
    return updateable.getUpdateOrderProperty();
}

std::int32_t OrderOf(const IDrawable& drawable)
{
    return drawable.getDrawOrderProperty();
}

// Places `item` after every entry whose order is not greater than its own.
template <typename T>
void SortInto(std::vector<T*>& sorted, T* item)
{
    std::erase(sorted, item);
    const std::int32_t order = OrderOf(*item);
    const auto position = std::find_if(
        sorted.begin(), sorted.end(), [order](const T* entry) { return entry != nullptr && OrderOf(*entry) > order; });
    sorted.insert(position, item);
}

System::EventHandler<System::EventArgs>& OrderChangedEvent(IUpdateable& updateable)
{
    return updateable.getUpdateOrderChangedEvent();
}

System::EventHandler<System::EventArgs>& OrderChangedEvent(IDrawable& drawable)
{
    return drawable.getDrawOrderChangedEvent();
}

// Takes the component out of the sorted list, out of the pass in progress
// (which skips it from now on) and stops following its order.
template <typename T>
void Forget(std::vector<T*>& sorted, std::vector<T*>& pass, std::unordered_map<T*, unsigned long long>& subscriptions,
    T* item)
{
    std::erase(sorted, item);
    std::replace(pass.begin(), pass.end(), item, static_cast<T*>(nullptr));
    if (const auto found = subscriptions.find(item); found != subscriptions.end()) {
        OrderChangedEvent(*item).Remove(found->second);
        subscriptions.erase(found);
    }
}

// Runs `call` on every active entry of a copy of `sorted`, without the lock.
template <typename T, typename Call>
void RunPass(std::recursive_mutex& mutex, const std::vector<T*>& sorted, std::vector<T*>& pass,
    bool (T::*isActive)() const, Call call)
{
    pass.clear();
    {
        const std::lock_guard<std::recursive_mutex> lock(mutex);
        pass.assign(sorted.begin(), sorted.end());
    }
    // By index: a removal nulls entries of this copy while the pass runs.
    for (std::size_t i = 0; i < pass.size(); ++i) {
        T* item = pass[i];
        if (item != nullptr && (item->*isActive)()) {
            call(*item);
        }
    }
    pass.clear();
}

}  // namespace

GameComponentOrder::GameComponentOrder()
    : liveness_(std::make_shared<Liveness>(Liveness{this}))
{
    updateOrderSubscriptions_.max_load_factor(1.0f);
    drawOrderSubscriptions_.max_load_factor(1.0f);
}

GameComponentOrder::~GameComponentOrder()
{
    liveness_->owner = nullptr;
}

void GameComponentOrder::CategorizeComponent(IGameComponent* component)
{
    if (component == nullptr) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::weak_ptr<Liveness> liveness = liveness_;
    if (auto* updateable = dynamic_cast<IUpdateable*>(component)) {
        SortUpdateable(updateable);
        updateOrderSubscriptions_[updateable] = updateable->getUpdateOrderChangedEvent().Add(
            [liveness](System::Object* sender, const System::EventArgs& args) {
                if (const auto alive = liveness.lock(); alive && alive->owner != nullptr) {
                    alive->owner->OnUpdateOrderChanged(sender, args);
                }
            });
    }
    if (auto* drawable = dynamic_cast<IDrawable*>(component)) {
        SortDrawable(drawable);
        drawOrderSubscriptions_[drawable] = drawable->getDrawOrderChangedEvent().Add(
            [liveness](System::Object* sender, const System::EventArgs& args) {
                if (const auto alive = liveness.lock(); alive && alive->owner != nullptr) {
                    alive->owner->OnDrawOrderChanged(sender, args);
                }
            });
    }
}

void GameComponentOrder::SortUpdateable(IUpdateable* updateable)
{
    if (updateable == nullptr) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    SortInto(updateables_, updateable);
}

void GameComponentOrder::SortDrawable(IDrawable* drawable)
{
    if (drawable == nullptr) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    SortInto(drawables_, drawable);
}

void GameComponentOrder::OnComponentAdded(System::Object*, const GameComponentCollectionEventArgs& args)
{
    IGameComponent* component = args.getGameComponentProperty();
    if (component == nullptr) {
        return;
    }
    component->Initialize();
    CategorizeComponent(component);
}

void GameComponentOrder::OnComponentRemoved(System::Object*, const GameComponentCollectionEventArgs& args)
{
    IGameComponent* component = args.getGameComponentProperty();
    if (component == nullptr) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (auto* updateable = dynamic_cast<IUpdateable*>(component)) {
        Forget(updateables_, updateablesPass_, updateOrderSubscriptions_, updateable);
    }
    if (auto* drawable = dynamic_cast<IDrawable*>(component)) {
        Forget(drawables_, drawablesPass_, drawOrderSubscriptions_, drawable);
    }
}

void GameComponentOrder::OnUpdateOrderChanged(System::Object* sender, const System::EventArgs&)
{
    SortUpdateable(dynamic_cast<IUpdateable*>(sender));
}

void GameComponentOrder::OnDrawOrderChanged(System::Object* sender, const System::EventArgs&)
{
    SortDrawable(dynamic_cast<IDrawable*>(sender));
}

void GameComponentOrder::UpdateComponents(GameTime& gameTime)
{
    RunPass(mutex_, updateables_, updateablesPass_, &IUpdateable::getEnabledProperty,
        [&gameTime](IUpdateable& updateable) { updateable.Update(gameTime); });
}

void GameComponentOrder::DrawComponents(const GameTime& gameTime)
{
    RunPass(mutex_, drawables_, drawablesPass_, &IDrawable::getVisibleProperty,
        [&gameTime](IDrawable& drawable) { drawable.Draw(gameTime); });
}

std::vector<GameComponentOrder::IUpdateable*> GameComponentOrder::SortedUpdateables() const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    return updateables_;
}

std::vector<GameComponentOrder::IDrawable*> GameComponentOrder::SortedDrawables() const
{
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    return drawables_;
}

}  // namespace VRA::Internal
