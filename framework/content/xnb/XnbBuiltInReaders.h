#pragma once

namespace VRA::Internal::Xnb {

// Every built-in family, in a fixed order (the first creator of a name wins),
// then notes that every built-in reader is registered.
void RegisterAllBuiltInXnbReaders();

}  // namespace VRA::Internal::Xnb

namespace Microsoft::Xna::Framework::Content::detail {

// Before an XNB asset of no requested type is read; once all built-ins are
// registered it does nothing until they are declared anew.
void RegisterEveryBuiltinXnbReader();

}  // namespace Microsoft::Xna::Framework::Content::detail
