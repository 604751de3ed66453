#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

class JournalResource final : public vudozi::RecoverableResource {
public:
    JournalResource(std::string label, std::vector<std::string>& journal) : label_(std::move(label)), journal_(journal) {}

    void release_gl_handle_only() override { journal_.push_back("lost " + label_); }
    void recreate_gl_resource() override { journal_.push_back("restored " + label_); }

private:
    std::string label_;
    std::vector<std::string>& journal_;
};

class VudoziRegistryTest : public VraTest::RecordingGlTest {
protected:
    std::vector<std::string> journal;
    JournalResource first{"first", journal};
    JournalResource second{"second", journal};
};

TEST_F(VudoziRegistryTest, NotifiesInInsertionOrder)
{
    vudozi::ResourceRegistry registry;
    registry.add(&first);
    registry.add(nullptr);
    registry.add(&second);
    EXPECT_EQ(2u, registry.size());
    registry.OnContextLost();
    registry.OnContextRestored();
    EXPECT_EQ((std::vector<std::string>{"lost first", "lost second", "restored first", "restored second"}), journal);
}

TEST_F(VudoziRegistryTest, RemoveDropsEveryCopy)
{
    vudozi::ResourceRegistry registry;
    registry.add(&first);
    registry.add(&second);
    registry.add(&first);
    registry.remove(&first);
    registry.OnContextLost();
    EXPECT_EQ(std::vector<std::string>{"lost second"}, journal);

    vudozi::ResourceRegistry empty;
    empty.OnContextLost();
    EXPECT_EQ(1u, journal.size());
}

TEST_F(VudoziRegistryTest, RegistersOnceWithMetaglAndLeavesOnDestruction)
{
    Load();
    {
        vudozi::ResourceRegistry registry;
        registry.add(&first);
        registry.register_with_meta_gl();
        registry.register_with_meta_gl();
        EXPECT_TRUE(registry.is_registered());
        metagl::NotifyContextLost();
        EXPECT_EQ(std::vector<std::string>{"lost first"}, journal);
        registry.unregister_from_meta_gl();
        metagl::NotifyContextLost();
        EXPECT_EQ(1u, journal.size());
        registry.register_with_meta_gl();
    }
    // A destroyed registry that stayed a listener would be called here.
    metagl::NotifyContextLost();
    EXPECT_EQ(1u, journal.size());
}

// Counts what it is told; safe to tell from any thread.
class CountingRegistryResource final : public vudozi::RecoverableResource {
public:
    void release_gl_handle_only() override { ++released; }
    void recreate_gl_resource() override { ++recreated; }

    std::atomic<int> released{0};
    std::atomic<int> recreated{0};
};

TEST_F(VudoziRegistryTest, ResourcesAddedFromManyThreadsAreAllTold)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<CountingRegistryResource> resources(kThreads * kPerThread);
    vudozi::ResourceRegistry registry;
    std::vector<std::thread> adders;
    for (int t = 0; t < kThreads; ++t) {
        adders.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                registry.add(&resources[static_cast<std::size_t>(t * kPerThread + i)]);
            }
        });
    }
    for (std::thread& adder : adders) {
        adder.join();
    }
    EXPECT_EQ(resources.size(), registry.size());
    registry.OnContextLost();
    registry.OnContextRestored();
    for (const CountingRegistryResource& resource : resources) {
        EXPECT_EQ(1, resource.released.load());
        EXPECT_EQ(1, resource.recreated.load());
    }
}

TEST_F(VudoziRegistryTest, ListensOnlyOnTheThreadThatRegisteredIt)
{
    vudozi::ResourceRegistry registry;
    EXPECT_FALSE(registry.listens_on_calling_thread());
    registry.register_with_meta_gl();
    EXPECT_TRUE(registry.listens_on_calling_thread());
    bool elsewhere = true;
    std::thread([&] { elsewhere = registry.listens_on_calling_thread(); }).join();
    EXPECT_FALSE(elsewhere);
}

// A registry unregistered on another thread, as when a renderer is destroyed
// there, must not stay behind in the registering thread's listener list.
TEST_F(VudoziRegistryTest, UnregisteringOnAnotherThreadLeavesNoListenerBehind)
{
    CountingRegistryResource resource;
    {
        auto registry = std::make_unique<vudozi::ResourceRegistry>();
        registry->add(&resource);
        registry->register_with_meta_gl();
        std::thread([&] { registry.reset(); }).join();
    }
    metagl::NotifyContextLost();
    EXPECT_EQ(0, resource.released.load());
}

}  // namespace
