#include "framework/renderers/opengl/VudoZIThreadContextLease.h"

#include <utility>

namespace VRA::Internal::Renderers::VudoZI {

VudoZIThreadContextLease::VudoZIThreadContextLease(std::function<void()> release) : release_(std::move(release)) {}

VudoZIThreadContextLease::~VudoZIThreadContextLease()
{
    if (release_) {
        release_();
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
