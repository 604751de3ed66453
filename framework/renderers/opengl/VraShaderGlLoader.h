#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// Lookups handed to the translator's GL layer; the user data is the
// renderer's GL loader (a Platform::GlProcedureLoader).
void* GlProcAddressTrampoline(const char* name, void* loader);
// As above, but glShaderSource resolves to ShaderSourceForDesktopCore, so
// that GLSL ES 3.00 text runs on a desktop core context.
void* GlProcAddressTrampolineEsOnDesktopCore(const char* name, void* loader);

// glShaderSource for the ES-on-desktop path: joins the strings, adapts the
// text to the current context and hands it to the driver. Never throws: on
// any failure the driver gets the arguments unchanged.
void ShaderSourceForDesktopCore(unsigned shader, int count, const char* const* strings, const int* lengths);

}  // namespace VRA::Internal::Renderers::VudoZI
