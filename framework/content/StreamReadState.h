#pragma once

namespace Microsoft::Xna::Framework::Content {

// The two flags of one compiled read: whether the source stream could seek,
// and whether the decode unwrapped an uncompressed body (one more Close).
struct StreamReadState {
    bool sourceCanSeek = true;
    bool bodyUncompressed = false;
};

}  // namespace Microsoft::Xna::Framework::Content
