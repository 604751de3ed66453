#pragma once

#include "framework/graphics/ModelMaterialVariantBindingEXT.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class Model;
}

namespace VRA::Internal::Graphics {

// A model's material variants, shared by its copies.
struct ModelMaterialVariantsEXT {
    std::vector<std::string> names;
    std::vector<ModelMaterialVariantBindingEXT> bindings;
    // -1: every part shows its default state.
    int current = -1;
};

// Installs the variants without touching the parts; no names removes them.
void ConfigureModelMaterialVariantsEXT(Microsoft::Xna::Framework::Graphics::Model& model,
                                       std::vector<std::string> names,
                                       std::vector<ModelMaterialVariantBindingEXT> bindings);

}  // namespace VRA::Internal::Graphics
