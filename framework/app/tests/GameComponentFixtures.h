#pragma once

#include "framework/app/IDrawable.h"
#include "framework/app/IGameComponent.h"
#include "framework/app/IUpdateable.h"

#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VraTest {

// A component that updates and draws, writing what happens to it into a
// shared journal.
class JournalComponent
    : public System::Object
    , public Microsoft::Xna::Framework::IGameComponent
    , public Microsoft::Xna::Framework::IUpdateable
    , public Microsoft::Xna::Framework::IDrawable {
public:
    JournalComponent(std::string name, std::vector<std::string>& journal, std::int32_t updateOrder = 0,
        std::int32_t drawOrder = 0)
        : name_(std::move(name))
        , journal_(journal)
        , updateOrder_(updateOrder)
        , drawOrder_(drawOrder)
    {
    }

    const std::string& GetTypeName() const override
    {
        static const std::string type = "VraTest.JournalComponent";
        return type;
    }

    void Initialize() override { journal_.push_back("init " + name_); }

    bool getEnabledProperty() const override { return enabled; }
    std::int32_t getUpdateOrderProperty() const override { return updateOrder_; }
    System::EventHandler<System::EventArgs>& getEnabledChangedEvent() override { return enabledChanged_; }
    System::EventHandler<System::EventArgs>& getUpdateOrderChangedEvent() override { return updateOrderChanged_; }
    void Update(Microsoft::Xna::Framework::GameTime&) override
    {
        journal_.push_back("update " + name_);
        if (onUpdate) {
            onUpdate();
        }
    }

    std::int32_t getDrawOrderProperty() const override { return drawOrder_; }
    bool getVisibleProperty() const override { return visible; }
    System::EventHandler<System::EventArgs>& getDrawOrderChangedEvent() override { return drawOrderChanged_; }
    System::EventHandler<System::EventArgs>& getVisibleChangedEvent() override { return visibleChanged_; }
    void Draw(const Microsoft::Xna::Framework::GameTime&) override { journal_.push_back("draw " + name_); }

    void SetUpdateOrder(std::int32_t order)
    {
        updateOrder_ = order;
        updateOrderChanged_.Raise(this, System::EventArgs::Empty);
    }

    void SetDrawOrder(std::int32_t order)
    {
        drawOrder_ = order;
        drawOrderChanged_.Raise(this, System::EventArgs::Empty);
    }

    bool enabled = true;
    bool visible = true;
    std::function<void()> onUpdate;

private:
    std::string name_;
    std::vector<std::string>& journal_;
    std::int32_t updateOrder_;
    std::int32_t drawOrder_;
    System::EventHandler<System::EventArgs> enabledChanged_;
    System::EventHandler<System::EventArgs> updateOrderChanged_;
    System::EventHandler<System::EventArgs> drawOrderChanged_;
    System::EventHandler<System::EventArgs> visibleChanged_;
};

// A component that is neither updated nor drawn.
class PlainComponent : public Microsoft::Xna::Framework::IGameComponent {
public:
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

}  // namespace VraTest
