#include "framework/platform/ContentOwnershipLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using VRA::Internal::ContentOwnershipLink;

// A copyable asset wrapper that follows the link's contract, as textures do;
// each copy logs its own name when it releases its share.
class LinkedWrapper : public System::IDisposable {
public:
    LinkedWrapper(std::vector<std::string>& log, std::string name)
        : log_(&log)
        , name_(std::move(name))
    {
    }
    LinkedWrapper(const LinkedWrapper& other, std::string name)
        : log_(other.log_)
        , name_(std::move(name))
        , link_(this, other.link_)
    {
    }
    LinkedWrapper(LinkedWrapper&& other, std::string name)
        : log_(other.log_)
        , name_(std::move(name))
        , link_(this, std::move(other.link_))
    {
    }

    void Dispose() override
    {
        if (link_.DisposeRepresentative()) {
            return;
        }
        log_->push_back(name_);
        link_.MarkDisposed();
    }

    std::shared_ptr<System::IDisposable> GetContentDisposalRecord()
    {
        if (std::shared_ptr<System::IDisposable> record = link_.Record()) {
            return record;
        }
        auto resource = std::make_shared<LinkedWrapper>(*this, "resource");
        return link_.Capture(resource, resource->link_);
    }

    ContentOwnershipLink& Link() { return link_; }

private:
    std::vector<std::string>* log_;
    std::string name_;
    ContentOwnershipLink link_{this};
};

TEST(ContentOwnership, WrapperNeverLoadedDisposesOnlyItself)
{
    std::vector<std::string> log;
    LinkedWrapper alone(log, "alone");
    EXPECT_FALSE(alone.Link().IsDisposed());
    EXPECT_EQ(alone.Link().Record(), nullptr);
    alone.Dispose();
    EXPECT_EQ(log, std::vector<std::string>{"alone"});
}

TEST(ContentOwnership, RecordDisposesCopiesNewestFirstThenTheResourceOnce)
{
    std::vector<std::string> log;
    LinkedWrapper loaded(log, "loaded");
    const std::shared_ptr<System::IDisposable> record = loaded.GetContentDisposalRecord();
    EXPECT_EQ(loaded.GetContentDisposalRecord(), record);
    LinkedWrapper copy(loaded, "copy");
    record->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"copy", "loaded", "resource"}));
    EXPECT_TRUE(loaded.Link().IsDisposed());
    EXPECT_TRUE(copy.Link().IsDisposed());
    record->Dispose();
    EXPECT_EQ(log.size(), 3u);

    LinkedWrapper late(copy, "late");
    EXPECT_TRUE(late.Link().IsDisposed());
    late.Dispose();
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(log.size(), 4u);
}

TEST(ContentOwnership, LastCopyToLeaveDisposesTheResource)
{
    std::vector<std::string> log;
    LinkedWrapper first(log, "first");
    const std::shared_ptr<System::IDisposable> record = first.GetContentDisposalRecord();
    LinkedWrapper second(first, "second");
    LinkedWrapper third(first, "third");
    first.Dispose();
    second.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    third.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "resource"}));
    record->Dispose();
    EXPECT_EQ(log.size(), 4u);
}

TEST(ContentOwnership, ExclusiveReleaseOnlyForTheOnlyCopy)
{
    std::vector<std::string> log;
    LinkedWrapper first(log, "first");
    const std::shared_ptr<System::IDisposable> record = first.GetContentDisposalRecord();
    {
        LinkedWrapper second(first, "second");
        EXPECT_EQ(first.Link().ReleaseExclusiveOwnership(), nullptr);
        EXPECT_EQ(second.Link().ReleaseExclusiveOwnership(), nullptr);
    }
    const std::shared_ptr<System::IDisposable> kept = first.Link().ReleaseExclusiveOwnership();
    EXPECT_EQ(kept, record);
    record->Dispose();
    EXPECT_TRUE(log.empty());
}

TEST(ContentOwnership, MovedCopyKeepsItsPlaceInTheList)
{
    std::vector<std::string> log;
    LinkedWrapper oldest(log, "oldest");
    const std::shared_ptr<System::IDisposable> record = oldest.GetContentDisposalRecord();
    LinkedWrapper middle(oldest, "middle");
    LinkedWrapper newest(oldest, "newest");
    LinkedWrapper moved(std::move(middle), "moved");
    EXPECT_EQ(middle.Link().GetGroup(), nullptr);
    record->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"newest", "moved", "oldest", "resource"}));
}

TEST(ContentOwnership, DestroyedCopiesLeaveWithoutDisposing)
{
    std::vector<std::string> log;
    LinkedWrapper loaded(log, "loaded");
    const std::shared_ptr<System::IDisposable> record = loaded.GetContentDisposalRecord();
    {
        LinkedWrapper temporary(loaded, "temporary");
        LinkedWrapper assigned(log, "assigned");
        assigned.Link() = temporary.Link();
    }
    EXPECT_TRUE(log.empty());
    record->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "resource"}));
}

}  // namespace
