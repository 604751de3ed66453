#pragma once

#include "framework/graphics/ModelMaterialVariantPartStateEXT.h"

#include <optional>
#include <vector>

namespace VRA::Internal::Graphics {

// One part under every variant: entry v, when present, overrides the default.
struct ModelMaterialVariantBindingEXT {
    Microsoft::Xna::Framework::Graphics::ModelMeshPart* part = nullptr;
    ModelMaterialVariantPartStateEXT defaultState;
    std::vector<std::optional<ModelMaterialVariantPartStateEXT>> variantStates;
};

}  // namespace VRA::Internal::Graphics
