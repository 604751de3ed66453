#pragma once

// An allocator pair for the translator that records every request, can be
// told to refuse from the n-th request on, and reports blocks left behind.

#include "framework/shader_translator/vrashader.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace VraShaderTest {

class RecordingAllocator {
public:
    static void* allocate(int bytes, void* data)
    {
        auto* self = static_cast<RecordingAllocator*>(data);
        self->requests.push_back(bytes);
        if (self->refuseFrom >= 0 && static_cast<int>(self->requests.size()) > self->refuseFrom) {
            return nullptr;
        }
        void* block = std::malloc(bytes > 0 ? static_cast<size_t>(bytes) : 1);
        self->live.insert(block);
        return block;
    }

    static void release(void* block, void* data)
    {
        auto* self = static_cast<RecordingAllocator*>(data);
        if (block == nullptr) {
            return;
        }
        self->live.erase(block);
        std::free(block);
    }

    std::vector<int> requests;
    std::set<void*> live;
    // Requests after this many are refused; -1 never refuses.
    int refuseFrom = -1;
};

}  // namespace VraShaderTest
