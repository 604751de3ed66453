#pragma once

#include "runtime/EventArgs.h"
#include "runtime/Object.h"

namespace Microsoft::Xna::Framework::Graphics {

class ResourceCreatedEventArgs : public System::EventArgs {
public:
    explicit ResourceCreatedEventArgs(System::Object* resource) : Resource(resource) {}

    System::Object* Resource;
};

}  // namespace Microsoft::Xna::Framework::Graphics
