#pragma once

#include "framework/graphics/AnimationClipEXT.h"
#include "runtime/Object.h"

#include <map>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// Named clips of a model's bones.
class ModelAnimationsEXT : public System::Object {
public:
    const std::string& GetTypeName() const override;

    std::map<std::string, AnimationClipEXT> Clips;
};

}  // namespace Microsoft::Xna::Framework::Graphics
