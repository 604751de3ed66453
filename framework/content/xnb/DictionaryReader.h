#pragma once

#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/xnb/ContentTypeReader.h"
#include "framework/content/xnb/XnbElementRead.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace VRA::Internal::Xnb {

// For the target type names of key and value: the dictionary reader's registry
// name and the target type name it reports.
std::string DictionaryReaderName(const std::string& keyTypeName, const std::string& valueTypeName);
std::string DictionaryTargetTypeName(const std::string& keyTypeName, const std::string& valueTypeName);

// A count, then key and value pairs added to the existing dictionary. Keys are
// always objects; a key met twice is refused.
template <typename K, typename V>
class DictionaryReader final
    : public Microsoft::Xna::Framework::Content::ContentTypeReader<std::unordered_map<K, V>> {
public:
    DictionaryReader(std::string targetTypeName, std::string keyReaderName, std::string valueReaderName)
        : Microsoft::Xna::Framework::Content::ContentTypeReader<std::unordered_map<K, V>>(std::move(targetTypeName))
        , keyReaderName_(std::move(keyReaderName))
        , valueReaderName_(std::move(valueReaderName))
    {
    }

    bool getCanDeserializeIntoExistingObjectProperty() const override { return true; }

    std::unordered_map<K, V> Read(Microsoft::Xna::Framework::Content::ContentReader& input,
        std::optional<std::unordered_map<K, V>> existingInstance) override
    {
        const int count = input.ReadInt32();
        if (count < 0) {
            if (existingInstance) {
                return std::move(*existingInstance);
            }
            throw System::ArgumentOutOfRangeException("capacity");
        }
        input.CheckCollectionElementCount(count, this->getTargetTypeNameProperty());
        std::unordered_map<K, V> result = existingInstance ? std::move(*existingInstance) : std::unordered_map<K, V>();
        const auto valueReader = Detail::RequireInlineElementReader<V>(valueReaderName_);
        for (int index = 0; index < count; ++index) {
            K key = input.InnerReadObject<K>(std::nullopt);
            V value = Detail::ReadXnbElement<V>(input, valueReader.get());
            if (!result.emplace(std::move(key), std::move(value)).second) {
                throw System::ArgumentException("An item with the same key has already been added.");
            }
        }
        return result;
    }

private:
    // Keys are strings read as objects, so this name is kept but never looked up.
    [[maybe_unused]] std::string keyReaderName_;
    std::string valueReaderName_;
};

template <typename K, typename V>
void RegisterDictionaryXnbReader(const std::string& keyTypeName, const std::string& keyReaderName,
    const std::string& valueTypeName, const std::string& valueReaderName)
{
    Microsoft::Xna::Framework::Content::ContentTypeReaderManager::AddTypeCreator(
        DictionaryReaderName(keyTypeName, valueTypeName), [=] {
            return std::make_unique<DictionaryReader<K, V>>(
                DictionaryTargetTypeName(keyTypeName, valueTypeName), keyReaderName, valueReaderName);
        });
}

}  // namespace VRA::Internal::Xnb
