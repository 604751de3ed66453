#include "framework/content/ContentTypeReaderManager.h"

#include "framework/content/ReadableTypeName.h"

#include <mutex>
#include <set>
#include <shared_mutex>
#include <utility>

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

// The creator that last made a reader of a target type; weak, so that an
// erased or replaced creator is not kept alive by what it taught.
struct TargetFactory {
    std::string readerName;
    std::weak_ptr<ContentTypeReaderManager::Creator> creator;
};

thread_local int builtinRegistrationDepth = 0;
thread_local int lazyRegistrationDepth = 0;

// Lock order: InstallMutex before CreatorsMutex; TargetNamesMutex is never
// held together with CreatorsMutex except as a pair.
std::shared_mutex& CreatorsMutex()
{
    static std::shared_mutex mutex;
    return mutex;
}

std::shared_mutex& TargetNamesMutex()
{
    static std::shared_mutex mutex;
    return mutex;
}

std::mutex& InstallMutex()
{
    static std::mutex mutex;
    return mutex;
}

BuiltinDeclaration& Declared()
{
    static BuiltinDeclaration declared;
    return declared;
}

std::unordered_map<std::string, TargetFactory>& TargetFactories()
{
    static std::unordered_map<std::string, TargetFactory> factories;
    return factories;
}

void ForgetFactoriesOf(const std::string& readerName)
{
    std::erase_if(TargetFactories(), [&](const auto& entry) { return entry.second.readerName == readerName; });
}

// Creates with no lock held, then learns the target type only if the entry
// still holds the same creator (it may have been replaced or erased meanwhile).
std::unique_ptr<ContentTypeReaderBase> CreateAndAssociateReader(
    const std::string& readerName, const ContentTypeReaderManager::CreatorHolder& holder)
{
    const ContentTypeReaderManager::Creator creator = *holder;
    std::unique_ptr<ContentTypeReaderBase> reader = creator();
    if (reader == nullptr || reader->getTargetTypeNameProperty().empty()) {
        return reader;
    }
    const std::unique_lock lock(CreatorsMutex());
    const auto& creators = ContentTypeReaderManager::TypeCreators();
    const auto found = creators.find(readerName);
    if (found != creators.end() && found->second == holder) {
        TargetFactories()[reader->getTargetTypeNameProperty()] = TargetFactory{readerName, holder};
    }
    return reader;
}

class DepthIncrement {
public:
    explicit DepthIncrement(int& depth)
        : depth_(depth)
    {
        ++depth_;
    }
    DepthIncrement(const DepthIncrement&) = delete;
    DepthIncrement& operator=(const DepthIncrement&) = delete;
    ~DepthIncrement() { --depth_; }

private:
    int& depth_;
};

bool EveryBuiltinRegistered()
{
    const std::shared_lock lock(CreatorsMutex());
    return Declared().everyBuiltinRegistered;
}

}  // namespace

std::unordered_map<std::string, ContentTypeReaderManager::CreatorHolder>& ContentTypeReaderManager::TypeCreators()
{
    static std::unordered_map<std::string, CreatorHolder> creators;
    return creators;
}

std::unordered_map<std::type_index, std::string>& ContentTypeReaderManager::TargetTypeNames()
{
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

void ContentTypeReaderManager::AddTypeCreator(const std::string& readerName, Creator creator)
{
    const std::unique_lock lock(CreatorsMutex());
    BuiltinDeclaration& declared = Declared();
    const bool builtin = builtinRegistrationDepth > 0;
    if (builtin && lazyRegistrationDepth > 0 && declared.erasedNames.contains(readerName)) {
        return;
    }
    declared.erasedNames.erase(readerName);
    auto& creators = TypeCreators();
    const auto existing = creators.find(readerName);
    if (existing != creators.end()) {
        if (builtin && declared.replaceableNames.erase(readerName) > 0) {
            ForgetFactoriesOf(readerName);
            existing->second = std::make_shared<Creator>(std::move(creator));
        }
        return;
    }
    creators.emplace(readerName, std::make_shared<Creator>(std::move(creator)));
    if (!builtin && declared.builtinsDeclared && !declared.everyBuiltinRegistered) {
        declared.replaceableNames.insert(readerName);
    }
}

void ContentTypeReaderManager::ClearTypeCreators()
{
    const std::unique_lock lock(CreatorsMutex());
    TypeCreators().clear();
    TargetFactories().clear();
    Declared() = BuiltinDeclaration();
}

std::unique_ptr<ContentTypeReaderBase> ContentTypeReaderManager::CreateReaderForTargetTypeEXT(const System::Type& type)
{
    if (type.IsEmpty()) {
        return nullptr;
    }
    std::string targetName;
    {
        const std::shared_lock lock(TargetNamesMutex());
        const auto found = TargetTypeNames().find(type.GetIdentity());
        if (found == TargetTypeNames().end()) {
            return nullptr;
        }
        targetName = found->second;
    }
    std::string readerName = targetName;
    CreatorHolder holder;
    {
        const std::shared_lock lock(CreatorsMutex());
        const auto learned = TargetFactories().find(targetName);
        if (learned != TargetFactories().end()) {
            holder = learned->second.creator.lock();
            readerName = learned->second.readerName;
        }
        if (holder == nullptr) {
            readerName = targetName;
            const auto named = TypeCreators().find(targetName);
            if (named == TypeCreators().end()) {
                return nullptr;
            }
            holder = named->second;
        }
    }
    return CreateAndAssociateReader(readerName, holder);
}

std::unique_ptr<ContentTypeReaderBase> ContentTypeReaderManager::GetTypeReader(const System::Type& type) const
{
    return CreateReaderForTargetTypeEXT(type);
}

void ContentTypeReaderManager::AssociateTargetType(const System::Type& type, const std::string& targetTypeName)
{
    if (type.IsEmpty() || targetTypeName.empty()) {
        return;
    }
    const std::unique_lock lock(TargetNamesMutex());
    TargetTypeNames().insert_or_assign(type.GetIdentity(), targetTypeName);
}

void ContentTypeReaderManager::ClearTargetTypeAssociationsEXT()
{
    std::unique_lock names(TargetNamesMutex(), std::defer_lock);
    std::unique_lock creators(CreatorsMutex(), std::defer_lock);
    std::lock(names, creators);
    TargetTypeNames().clear();
    TargetFactories().clear();
}

namespace detail {

BuiltinXnbRegistrationScope::BuiltinXnbRegistrationScope()
{
    ++builtinRegistrationDepth;
}

BuiltinXnbRegistrationScope::~BuiltinXnbRegistrationScope()
{
    --builtinRegistrationDepth;
}

void DeclareBuiltinXnbReaders()
{
    const std::unique_lock lock(CreatorsMutex());
    BuiltinDeclaration& declared = Declared();
    declared.builtinsDeclared = true;
    declared.everyBuiltinRegistered = false;
    declared.erasedNames.clear();
}

void NoteEveryBuiltinXnbReaderRegistered()
{
    const std::unique_lock lock(CreatorsMutex());
    BuiltinDeclaration& declared = Declared();
    declared.builtinsDeclared = true;
    declared.everyBuiltinRegistered = true;
    declared.replaceableNames.clear();
}

bool BuiltinXnbReadersDeclared()
{
    const std::shared_lock lock(CreatorsMutex());
    return Declared().builtinsDeclared;
}

bool DeclaredXnbReadersPending()
{
    const std::shared_lock lock(CreatorsMutex());
    const BuiltinDeclaration& declared = Declared();
    return declared.builtinsDeclared && !declared.everyBuiltinRegistered;
}

bool HasTypeCreator(const std::string& readerName)
{
    const std::shared_lock lock(CreatorsMutex());
    return ContentTypeReaderManager::TypeCreators().contains(readerName);
}

void InstallDeclaredXnbReaders(void (*install)())
{
    if (!DeclaredXnbReadersPending()) {
        return;
    }
    const std::lock_guard installing(InstallMutex());
    if (DeclaredXnbReadersPending()) {
        const DepthIncrement lazy(lazyRegistrationDepth);
        install();
    }
}

void RegisterDeclaredXnbReaders(void (*registerReaders)())
{
    const std::lock_guard installing(InstallMutex());
    if (EveryBuiltinRegistered()) {
        return;
    }
    const DepthIncrement lazy(lazyRegistrationDepth);
    const DepthIncrement builtin(builtinRegistrationDepth);
    registerReaders();
}

std::unique_ptr<ContentTypeReaderBase> CreateRegisteredReader(const std::string& readerName)
{
    ContentTypeReaderManager::CreatorHolder holder;
    {
        const std::shared_lock lock(CreatorsMutex());
        const auto found = ContentTypeReaderManager::TypeCreators().find(readerName);
        if (found == ContentTypeReaderManager::TypeCreators().end()) {
            return nullptr;
        }
        holder = found->second;
    }
    return CreateAndAssociateReader(readerName, holder);
}

std::vector<std::string> RegisteredReaderNames()
{
    const std::shared_lock lock(CreatorsMutex());
    std::vector<std::string> names;
    names.reserve(ContentTypeReaderManager::TypeCreators().size());
    for (const auto& entry : ContentTypeReaderManager::TypeCreators()) {
        names.push_back(entry.first);
    }
    return names;
}

void AssociateReaderTargetType(const System::Type& type, const std::string& targetTypeName)
{
    ContentTypeReaderManager::AssociateTargetType(type, targetTypeName);
}

bool EraseTypeCreator(const std::string& readerName)
{
    const std::unique_lock lock(CreatorsMutex());
    BuiltinDeclaration& declared = Declared();
    declared.replaceableNames.erase(readerName);
    ForgetFactoriesOf(readerName);
    if (ContentTypeReaderManager::TypeCreators().erase(readerName) == 0) {
        return false;
    }
    declared.erasedNames.insert(readerName);
    return true;
}

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content

namespace VRA::Internal::Xnb {

namespace {

const char* FixedXnbTypeName(const std::type_info& type)
{
    static const std::unordered_map<std::type_index, const char*> kNames = {
        {typeid(bool), "System.Boolean"},
        {typeid(unsigned char), "System.Byte"},
        {typeid(signed char), "System.SByte"},
        {typeid(short), "System.Int16"},
        {typeid(unsigned short), "System.UInt16"},
        {typeid(int), "System.Int32"},
        {typeid(unsigned int), "System.UInt32"},
        {typeid(long long), "System.Int64"},
        {typeid(unsigned long long), "System.UInt64"},
        {typeid(float), "System.Single"},
        {typeid(double), "System.Double"},
        {typeid(char16_t), "System.Char"},
        {typeid(std::string), "System.String"},
    };
    const auto found = kNames.find(type);
    return found != kNames.end() ? found->second : nullptr;
}

}  // namespace

std::string ContentReaderTypeName(const std::type_info& type)
{
    if (const char* fixed = FixedXnbTypeName(type)) {
        return fixed;
    }
    {
        const std::shared_lock lock(Microsoft::Xna::Framework::Content::TargetNamesMutex());
        const auto& names = Microsoft::Xna::Framework::Content::ContentTypeReaderManager::TargetTypeNames();
        const auto found = names.find(std::type_index(type));
        if (found != names.end()) {
            return found->second;
        }
    }
    return ReadableTypeName(type);
}

}  // namespace VRA::Internal::Xnb
