#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"
#include "framework/renderers/opengl/testsupport/RecordingGl.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
