#include "framework/platform/ContentOwnershipLink.h"

#include <utility>

namespace VRA::Internal {

using GroupLock = std::lock_guard<std::recursive_mutex>;

ContentOwnershipLink::ContentOwnershipLink(System::IDisposable* owner)
    : owner_(owner)
{
}

ContentOwnershipLink::ContentOwnershipLink(System::IDisposable* owner, const ContentOwnershipLink& other)
    : owner_(owner)
{
    Attach(other.GetGroup());
}

ContentOwnershipLink::ContentOwnershipLink(System::IDisposable* owner, ContentOwnershipLink&& other)
    : owner_(owner)
{
    MoveFrom(other);
}

ContentOwnershipLink& ContentOwnershipLink::operator=(const ContentOwnershipLink& other)
{
    if (this == &other) {
        return *this;
    }
    std::shared_ptr<Group> group = other.GetGroup();
    Unlink();
    group_.reset();
    weakGroup_.reset();
    Attach(std::move(group));
    return *this;
}

ContentOwnershipLink& ContentOwnershipLink::operator=(ContentOwnershipLink&& other)
{
    if (this != &other) {
        Detach();
        MoveFrom(other);
    }
    return *this;
}

ContentOwnershipLink::~ContentOwnershipLink()
{
    Detach();
}

// Takes over the other link's place in the list, so that the order of the
// copies is kept; a resource's link (weak only) is joined like a copy.
void ContentOwnershipLink::MoveFrom(ContentOwnershipLink& other)
{
    if (other.group_ == nullptr) {
        Attach(other.weakGroup_.lock());
        return;
    }
    const std::shared_ptr<Group> group = other.group_;
    const GroupLock lock(group->lock);
    group_ = std::move(other.group_);
    linked_ = std::exchange(other.linked_, false);
    previous_ = std::exchange(other.previous_, nullptr);
    next_ = std::exchange(other.next_, nullptr);
    if (linked_) {
        if (previous_ != nullptr) {
            previous_->next_ = this;
        }
        if (next_ != nullptr) {
            next_->previous_ = this;
        }
        if (group->head == &other) {
            group->head = this;
        }
    }
}

std::shared_ptr<ContentOwnershipLink::Group> ContentOwnershipLink::GetGroup() const
{
    return group_ != nullptr ? group_ : weakGroup_.lock();
}

void ContentOwnershipLink::Attach(std::shared_ptr<Group> group)
{
    group_ = std::move(group);
    if (group_ == nullptr) {
        return;
    }
    const GroupLock lock(group_->lock);
    if (!group_->disposed) {
        LinkAtHead(*group_, *this);
    }
}

void ContentOwnershipLink::Unlink()
{
    if (group_ == nullptr || !linked_) {
        return;
    }
    const std::shared_ptr<Group> group = group_;
    const GroupLock lock(group->lock);
    if (linked_) {
        RemoveFromList(*group, *this);
    }
}

void ContentOwnershipLink::Detach()
{
    Unlink();
    group_.reset();
    weakGroup_.reset();
}

bool ContentOwnershipLink::IsDisposed() const
{
    const std::shared_ptr<Group> group = GetGroup();
    if (group == nullptr) {
        return false;
    }
    const GroupLock lock(group->lock);
    return group->disposed;
}

std::shared_ptr<System::IDisposable> ContentOwnershipLink::Record() const
{
    const std::shared_ptr<Group> group = GetGroup();
    return group != nullptr ? RecordOf(group) : nullptr;
}

std::shared_ptr<System::IDisposable> ContentOwnershipLink::Capture(
    std::shared_ptr<System::IDisposable> resource, ContentOwnershipLink& resourceLink)
{
    const std::shared_ptr<Group> existing = GetGroup();
    if (existing != nullptr && existing->resource != nullptr) {
        return RecordOf(existing);
    }
    auto group = std::make_shared<Group>();
    group->resource = std::move(resource);
    resourceLink.Detach();
    resourceLink.weakGroup_ = group;
    Attach(group);
    return RecordOf(group);
}

void ContentOwnershipLink::MarkDisposed()
{
    if (group_ == nullptr) {
        return;
    }
    const std::shared_ptr<Group> group = group_;
    {
        const GroupLock lock(group->lock);
        if (linked_) {
            RemoveFromList(*group, *this);
        }
        if (group->head != nullptr || group->disposing || group->disposed) {
            return;
        }
        group->disposing = true;
    }
    DisposeGroup(*group);
}

bool ContentOwnershipLink::DisposeRepresentative()
{
    const std::shared_ptr<Group> group = weakGroup_.lock();
    if (group == nullptr) {
        return false;
    }
    {
        const GroupLock lock(group->lock);
        if (group->disposing) {
            return false;
        }
        if (group->disposed) {
            return true;
        }
        group->disposing = true;
    }
    DisposeGroup(*group);
    return true;
}

std::shared_ptr<System::IDisposable> ContentOwnershipLink::ReleaseExclusiveOwnership()
{
    if (group_ == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<Group> group = group_;
    {
        const GroupLock lock(group->lock);
        const bool onlyCopy = linked_ && group->head == this && next_ == nullptr && !group->disposing;
        if (!onlyCopy) {
            return nullptr;
        }
        RemoveFromList(*group, *this);
        group->disposed = true;
    }
    group_.reset();
    return RecordOf(group);
}

// Copies first, newest first, each removed before its Dispose runs unlocked;
// then the resource. A throwing Dispose leaves the group undisposed.
void ContentOwnershipLink::DisposeGroup(Group& group)
{
    try {
        while (true) {
            ContentOwnershipLink* head = nullptr;
            {
                const GroupLock lock(group.lock);
                head = group.head;
                if (head == nullptr) {
                    break;
                }
                RemoveFromList(group, *head);
            }
            head->owner_->Dispose();
        }
        group.resource->Dispose();
    } catch (...) {
        const GroupLock lock(group.lock);
        group.disposing = false;
        throw;
    }
    const GroupLock lock(group.lock);
    group.disposing = false;
    group.disposed = true;
}

void ContentOwnershipLink::LinkAtHead(Group& group, ContentOwnershipLink& link)
{
    link.previous_ = nullptr;
    link.next_ = group.head;
    if (group.head != nullptr) {
        group.head->previous_ = &link;
    }
    group.head = &link;
    link.linked_ = true;
}

void ContentOwnershipLink::RemoveFromList(Group& group, ContentOwnershipLink& link)
{
    if (link.previous_ != nullptr) {
        link.previous_->next_ = link.next_;
    }
    if (link.next_ != nullptr) {
        link.next_->previous_ = link.previous_;
    }
    if (group.head == &link) {
        group.head = link.next_;
    }
    link.previous_ = nullptr;
    link.next_ = nullptr;
    link.linked_ = false;
}

std::shared_ptr<System::IDisposable> ContentOwnershipLink::RecordOf(const std::shared_ptr<Group>& group)
{
    return std::shared_ptr<System::IDisposable>(group, group->resource.get());
}

}  // namespace VRA::Internal
