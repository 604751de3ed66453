#pragma once

namespace Microsoft::Xna::Framework::Media {

// The media classes refuse use after disposal with one fixed text.
void ThrowIfMediaObjectDisposed(bool isDisposed, const char* objectName);

}  // namespace Microsoft::Xna::Framework::Media
