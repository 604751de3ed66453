#include "framework/content/ContentTypeReaderManager.h"

#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>

namespace Microsoft::Xna::Framework::Content {

namespace {

struct BuiltinDeclaration {
    bool builtinsDeclared = false;
    bool everyBuiltinRegistered = false;
    // Names registered by other code while the built-ins were pending.
    std::set<std::string> replaceableNames;
    // Names erased since the last declaration; a deferred install skips them.
    std::set<std::string> erasedNames;
};

std::shared_mutex& CreatorsMutex()
{
    static std::shared_mutex mutex;
    return mutex;
}

BuiltinDeclaration& Declared()
{
    static BuiltinDeclaration declared;
    return declared;
}

}  // namespace

namespace detail {

void DeclareBuiltinXnbReaders()
{
    std::unique_lock lock(CreatorsMutex());
    BuiltinDeclaration& declared = Declared();
    declared.builtinsDeclared = true;
    declared.everyBuiltinRegistered = false;
    declared.erasedNames.clear();
}

void NoteEveryBuiltinXnbReaderRegistered()
{
    std::unique_lock lock(CreatorsMutex());
    BuiltinDeclaration& declared = Declared();
    declared.builtinsDeclared = true;
    declared.everyBuiltinRegistered = true;
    declared.replaceableNames.clear();
}

bool BuiltinXnbReadersDeclared()
{
    std::shared_lock lock(CreatorsMutex());
    return Declared().builtinsDeclared;
}

bool DeclaredXnbReadersPending()
{
    std::shared_lock lock(CreatorsMutex());
    const BuiltinDeclaration& declared = Declared();
    return declared.builtinsDeclared && !declared.everyBuiltinRegistered;
}

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content
