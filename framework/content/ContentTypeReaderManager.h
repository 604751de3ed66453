#pragma once

namespace Microsoft::Xna::Framework::Content {

// The process-wide registry of content type readers. It holds no data of its
// own: its state is process-wide and reached through static operations.
class ContentTypeReaderManager {
};

namespace detail {

// The built-in readers are declared when a game is constructed and registered
// lazily, when content first needs them.
void DeclareBuiltinXnbReaders();
void NoteEveryBuiltinXnbReaderRegistered();
bool BuiltinXnbReadersDeclared();
// Declared, but not every built-in reader registered yet.
bool DeclaredXnbReadersPending();

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content
