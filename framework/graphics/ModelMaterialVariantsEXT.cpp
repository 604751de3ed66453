#include "framework/graphics/ModelMaterialVariantsEXT.h"

#include "framework/graphics/Model.h"
#include "runtime/ArgumentException.h"

#include <memory>
#include <utility>

namespace VRA::Internal::Graphics {

void ConfigureModelMaterialVariantsEXT(Microsoft::Xna::Framework::Graphics::Model& model,
                                       std::vector<std::string> names,
                                       std::vector<ModelMaterialVariantBindingEXT> bindings)
{
    if (names.empty()) {
        model.setMaterialVariantsInternal(nullptr);
        return;
    }
    for (const ModelMaterialVariantBindingEXT& binding : bindings) {
        if (binding.part == nullptr) {
            throw System::ArgumentException("ConfigureModelMaterialVariantsEXT: a binding has no ModelMeshPart");
        }
    }
    for (ModelMaterialVariantBindingEXT& binding : bindings) {
        binding.variantStates.resize(names.size());
    }
    model.setMaterialVariantsInternal(std::make_shared<ModelMaterialVariantsEXT>(
        ModelMaterialVariantsEXT{std::move(names), std::move(bindings), -1}));
}

}  // namespace VRA::Internal::Graphics
