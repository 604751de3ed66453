#pragma once

namespace Microsoft::Xna::Framework::Content::detail {

// The primitive and math families only, for content that needs those before
// its own readers; it does not count as registering every built-in.
void RegisterValueXnbReaders();

}  // namespace Microsoft::Xna::Framework::Content::detail
