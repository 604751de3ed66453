#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// Whether the GL context loaded on the calling thread takes S3TC (DXT)
// blocks. Asked of that context at every call: an answer kept for the process
// would outlive the context that gave it.
[[nodiscard]] bool ContextHasS3tcEXT();

}  // namespace VRA::Internal::Renderers::VudoZI
