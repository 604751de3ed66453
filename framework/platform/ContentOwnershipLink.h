#pragma once

#include "runtime/IDisposable.h"

#include <memory>
#include <mutex>

namespace VRA::Internal {

// Ties together the copies of one loaded asset wrapper (texture, sound, song).
// The copies share a group that holds one more copy, the resource, which
// stands for the asset in its content manager: disposing the group disposes
// every linked copy and then the resource, once. A copy disposed on its own
// leaves the group; the last one to leave disposes the resource.
//
// No lock is held while an owner or the resource is disposed, so a Dispose may
// copy, detach or dispose links of the same group. One link is used by one
// thread at a time.
class ContentOwnershipLink {
public:
    struct Group {
        std::recursive_mutex lock;
        std::shared_ptr<System::IDisposable> resource;
        ContentOwnershipLink* head = nullptr;
        bool disposing = false;
        bool disposed = false;
    };

    explicit ContentOwnershipLink(System::IDisposable* owner);
    ContentOwnershipLink(System::IDisposable* owner, const ContentOwnershipLink& other);
    ContentOwnershipLink(System::IDisposable* owner, ContentOwnershipLink&& other);
    ContentOwnershipLink(const ContentOwnershipLink&) = delete;
    ContentOwnershipLink& operator=(const ContentOwnershipLink& other);
    ContentOwnershipLink& operator=(ContentOwnershipLink&& other);
    // Leaves the group; never disposes anything.
    ~ContentOwnershipLink();

    std::shared_ptr<Group> GetGroup() const;
    void Attach(std::shared_ptr<Group> group);
    void Unlink();
    void Detach();
    bool IsDisposed() const;
    // The resource, sharing ownership of the group; null without a group.
    std::shared_ptr<System::IDisposable> Record() const;
    // Makes `resource` (whose own link is `resourceLink`) the group's resource,
    // unless this link already has a group with one.
    std::shared_ptr<System::IDisposable> Capture(
        std::shared_ptr<System::IDisposable> resource, ContentOwnershipLink& resourceLink);
    // After a wrapper released its own share.
    void MarkDisposed();
    // At the start of a wrapper's disposal: true when the group's disposal
    // took care of everything (only the resource's link gets that far).
    bool DisposeRepresentative();
    // The asset out of content ownership when this is the only linked copy;
    // null otherwise. Disposes nothing.
    std::shared_ptr<System::IDisposable> ReleaseExclusiveOwnership();
    void MoveFrom(ContentOwnershipLink& other);

private:
    static void DisposeGroup(Group& group);
    static void LinkAtHead(Group& group, ContentOwnershipLink& link);
    static void RemoveFromList(Group& group, ContentOwnershipLink& link);
    static std::shared_ptr<System::IDisposable> RecordOf(const std::shared_ptr<Group>& group);

    System::IDisposable* owner_;
    std::shared_ptr<Group> group_;
    std::weak_ptr<Group> weakGroup_;
    ContentOwnershipLink* previous_ = nullptr;
    ContentOwnershipLink* next_ = nullptr;
    bool linked_ = false;
};

}  // namespace VRA::Internal
