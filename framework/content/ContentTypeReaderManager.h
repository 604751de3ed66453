#pragma once

#include "framework/content/ContentTypeReaderBase.h"
#include "runtime/Type.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Microsoft::Xna::Framework::Content {

// The process-wide registry of XNB type readers: a creator per canonical reader
// name (compared byte for byte), and what it learned about which run-time type
// each reader produces. Any thread may use it; creators run with no lock held.
class ContentTypeReaderManager {
public:
    using Creator = std::function<std::unique_ptr<ContentTypeReaderBase>()>;
    using CreatorHolder = std::shared_ptr<Creator>;

    // A second registration of a name keeps the first creator, unless built-in
    // registration replaces one that other code registered while pending.
    static void AddTypeCreator(const std::string& readerName, Creator creator);
    // Also resets the built-in declaration; the type associations stay.
    static void ClearTypeCreators();
    // Raw maps; the registry itself reads and changes them only under its locks.
    static std::unordered_map<std::string, CreatorHolder>& TypeCreators();
    static std::unordered_map<std::type_index, std::string>& TargetTypeNames();

    // Null when no reader of the type has been created yet and no creator is
    // registered under its target type name.
    static std::unique_ptr<ContentTypeReaderBase> CreateReaderForTargetTypeEXT(const System::Type& type);
    std::unique_ptr<ContentTypeReaderBase> GetTypeReader(const System::Type& type) const;
    static void AssociateTargetType(const System::Type& type, const std::string& targetTypeName);
    static void ClearTargetTypeAssociationsEXT();
};

namespace detail {

// Marks the calling thread as registering built-in readers while it lives.
class BuiltinXnbRegistrationScope {
public:
    BuiltinXnbRegistrationScope();
    BuiltinXnbRegistrationScope(const BuiltinXnbRegistrationScope&) = delete;
    BuiltinXnbRegistrationScope& operator=(const BuiltinXnbRegistrationScope&) = delete;
    ~BuiltinXnbRegistrationScope();
};

// The built-in readers are declared when a game is constructed and registered
// lazily, when content first needs them.
void DeclareBuiltinXnbReaders();
void NoteEveryBuiltinXnbReaderRegistered();
bool BuiltinXnbReadersDeclared();
// Declared, but not every built-in reader registered yet.
bool DeclaredXnbReadersPending();
bool HasTypeCreator(const std::string& readerName);
// Runs `install` (which opens its own registration scope) only while pending.
void InstallDeclaredXnbReaders(void (*install)());
// Runs `registerReaders` as built-in registration unless every built-in is registered.
void RegisterDeclaredXnbReaders(void (*registerReaders)());
// Null for a name never registered.
std::unique_ptr<ContentTypeReaderBase> CreateRegisteredReader(const std::string& readerName);
std::vector<std::string> RegisteredReaderNames();
void AssociateReaderTargetType(const System::Type& type, const std::string& targetTypeName);
// A name erased while pending is not brought back by a deferred installation.
bool EraseTypeCreator(const std::string& readerName);

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content

namespace VRA::Internal::Xnb {

// The XNB name of a run-time type for messages ("System.Int32"); a type the
// registry knows gives its target name, any other its demangled name.
std::string ContentReaderTypeName(const std::type_info& type);

}  // namespace VRA::Internal::Xnb
