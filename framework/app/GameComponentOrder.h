#pragma once

#include "framework/app/GameComponentCollectionEventArgs.h"
#include "framework/app/GameTime.h"
#include "framework/app/IDrawable.h"
#include "framework/app/IGameComponent.h"
#include "framework/app/IUpdateable.h"

#include "runtime/EventArgs.h"
#include "runtime/Object.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace VRA::Internal {

// The game's components sorted for updating (by update order) and drawing
// (by draw order). Components of equal order keep the order in which they
// were last sorted. Passes run over a copy, so components may be added or
// removed while one runs: additions wait for the next pass, removals are
// skipped at once.
class GameComponentOrder {
public:
    using IDrawable = Microsoft::Xna::Framework::IDrawable;
    using IGameComponent = Microsoft::Xna::Framework::IGameComponent;
    using IUpdateable = Microsoft::Xna::Framework::IUpdateable;
    using GameTime = Microsoft::Xna::Framework::GameTime;
    using GameComponentCollectionEventArgs = Microsoft::Xna::Framework::GameComponentCollectionEventArgs;

    GameComponentOrder();
    GameComponentOrder(const GameComponentOrder&) = delete;
    GameComponentOrder& operator=(const GameComponentOrder&) = delete;
    ~GameComponentOrder();

    // Sorts the component into the lists it belongs to and follows its
    // order-changed events.
    void CategorizeComponent(IGameComponent* component);
    void SortUpdateable(IUpdateable* updateable);
    void SortDrawable(IDrawable* drawable);

    // A component added after initialisation: initialised, then categorised.
    void OnComponentAdded(System::Object* sender, const GameComponentCollectionEventArgs& args);
    void OnComponentRemoved(System::Object* sender, const GameComponentCollectionEventArgs& args);
    void OnUpdateOrderChanged(System::Object* sender, const System::EventArgs& args);
    void OnDrawOrderChanged(System::Object* sender, const System::EventArgs& args);

    // Updates the enabled components, then draws the visible ones, in order.
    void UpdateComponents(GameTime& gameTime);
    void DrawComponents(const GameTime& gameTime);

    std::vector<IUpdateable*> SortedUpdateables() const;
    std::vector<IDrawable*> SortedDrawables() const;

private:
    // Lets the event subscriptions outlive this object harmlessly.
    struct Liveness {
        GameComponentOrder* owner;
    };

    mutable std::recursive_mutex mutex_;
    std::vector<IUpdateable*> updateables_;
    std::vector<IUpdateable*> updateablesPass_;
    std::vector<IDrawable*> drawables_;
    std::vector<IDrawable*> drawablesPass_;
    std::unordered_map<IUpdateable*, unsigned long long> updateOrderSubscriptions_;
    std::unordered_map<IDrawable*, unsigned long long> drawOrderSubscriptions_;
    std::shared_ptr<Liveness> liveness_;
};

}  // namespace VRA::Internal
