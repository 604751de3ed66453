#pragma once

#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// Sources a test puts in place of a stock program's, by build name.
struct StockProgramSourceOverride {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
};

}  // namespace VRA::Internal::Renderers::VudoZI
