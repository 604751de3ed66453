#pragma once

#include "runtime/EventArgs.h"
#include "runtime/Object.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// The resource itself is gone by now; only its name and tag are passed on.
class ResourceDestroyedEventArgs : public System::EventArgs {
public:
    ResourceDestroyedEventArgs(std::string name, System::Object* tag) : Name(std::move(name)), Tag(tag) {}

    std::string Name;
    System::Object* Tag;
};

}  // namespace Microsoft::Xna::Framework::Graphics
