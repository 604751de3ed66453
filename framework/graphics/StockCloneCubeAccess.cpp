#include "framework/graphics/StockCloneCubeAccess.h"

namespace VRA::Internal::Graphics {

std::atomic<const StockCloneCubeAccess*> stockCloneCubeAccess{nullptr};

}  // namespace VRA::Internal::Graphics
