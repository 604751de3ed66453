#pragma once

#include "framework/content/ContentReader.h"
#include "framework/content/ContentTypeReaderManager.h"
#include "framework/content/tests/XnbBodyBuilder.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace VraContentTest {

// The registry is process-wide: each test starts and ends with it empty.
class XnbReaderTest : public ::testing::Test {
protected:
    XnbReaderTest() { ClearRegistry(); }
    ~XnbReaderTest() override { ClearRegistry(); }

    static void ClearRegistry()
    {
        Microsoft::Xna::Framework::Content::ContentTypeReaderManager::ClearTypeCreators();
        Microsoft::Xna::Framework::Content::ContentTypeReaderManager::ClearTargetTypeAssociationsEXT();
    }

    // A reader over a body named "hero"; the stream stays with the fixture.
    Microsoft::Xna::Framework::Content::ContentReader& Open(const XnbBodyBuilder& body)
    {
        streams_.push_back(body.Stream());
        readers_.push_back(std::make_unique<Microsoft::Xna::Framework::Content::ContentReader>(nullptr,
            streams_.back().get(), "hero", 5, 'w', [](std::shared_ptr<System::IDisposable>) {},
            VRA::Internal::Xnb::DefaultXnbReadLimits()));
        return *readers_.back();
    }

    // A body whose table names `readers` and whose root object is the first
    // reader's `payload`; the reader is left at the root's data.
    Microsoft::Xna::Framework::Content::ContentReader& OpenRoot(
        const std::vector<std::string>& readers, const std::vector<std::uint8_t>& payload)
    {
        auto& reader = Open(XnbBodyBuilder().Table(readers).Count(0).Count(1).Bytes(payload));
        reader.InitializeTypeReaders();
        return reader;
    }

    // Reads the root object and checks that it used the whole body.
    std::any ReadWholeRoot(const std::vector<std::string>& readers, const std::vector<std::uint8_t>& payload)
    {
        auto& reader = OpenRoot(readers, payload);
        std::any value = reader.InnerReadObjectAny();
        EXPECT_EQ(streams_.back()->getPositionProperty(), streams_.back()->getLengthProperty()) << readers.front();
        return value;
    }

    int RemainingBytes() const { return streams_.back()->getLengthProperty() - streams_.back()->getPositionProperty(); }

private:
    std::vector<std::unique_ptr<System::IO::MemoryStream>> streams_;
    std::vector<std::unique_ptr<Microsoft::Xna::Framework::Content::ContentReader>> readers_;
};

// The dynamic type and message of what `call` throws.
struct Failure {
    const std::type_info* type = nullptr;
    std::string message;
    std::string paramName;
};

template <typename ParamException>
Failure FailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ParamException& e) {
        return {&typeid(e), e.getMessageProperty(), e.getParamNameProperty()};
    } catch (const System::Exception& e) {
        return {&typeid(e), e.getMessageProperty(), {}};
    }
    ADD_FAILURE() << "expected an exception";
    return {};
}

inline std::vector<std::uint8_t> LittleEndian(std::uint64_t value, int width)
{
    std::vector<std::uint8_t> bytes;
    for (int index = 0; index < width; ++index) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
    return bytes;
}

inline std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> pieces)
{
    std::vector<std::uint8_t> all;
    for (const auto& piece : pieces) {
        all.insert(all.end(), piece.begin(), piece.end());
    }
    return all;
}

inline std::vector<std::uint8_t> Singles(std::initializer_list<float> values)
{
    XnbBodyBuilder builder;
    for (const float value : values) {
        builder.Single(value);
    }
    return builder.bytes;
}

inline std::vector<std::uint8_t> Int32s(std::initializer_list<std::int32_t> values)
{
    XnbBodyBuilder builder;
    for (const std::int32_t value : values) {
        builder.Int32(value);
    }
    return builder.bytes;
}

}  // namespace VraContentTest
