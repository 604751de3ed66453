#pragma once

#include "framework/shader_translator/vrashader.h"

#include <cstdint>

namespace VRA::Shader {

// Runs the preshader on its input registers and writes its results into
// output. A fault stops the run at that instruction; earlier writes stay.
void run_preshader(const VRASHADER_preshader& preshader, float* output, uint32_t outputSize);

}  // namespace VRA::Shader
