#pragma once

#include "runtime/IDisposable.h"

#include <memory>

namespace VRA::Internal {

// A loaded wrapper (texture, sound, song) whose copies share one asset. The
// content manager stores the record it hands out and disposes it on Unload.
class ContentOwnedResource {
public:
    virtual ~ContentOwnedResource() = default;
    // Null when the wrapper stands for no content-owned asset.
    virtual std::shared_ptr<System::IDisposable> GetContentDisposalRecord() const = 0;
};

}  // namespace VRA::Internal
