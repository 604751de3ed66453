#pragma once

#include "runtime/FileAccess.h"
#include "runtime/FileMode.h"
#include "runtime/FileShare.h"
#include "runtime/FileStream.h"
#include "runtime/IOException.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VRA::Internal {

// A writable save that changes on disk only whole. Bytes go to "<path>.tmp",
// which closing (or destroying) flushes to disk and renames over the save; Open
// and OpenOrCreate start it as a copy of the save. After a failed transfer, or
// when destroyed by an exception, the temporary is removed and the old save
// kept; a crash leaves the temporary beside the untouched save. The temporary
// is locked exclusively, so a save has one writer at a time whatever the share
// flags; readers of the save see the old one until the rename.
class SaveFileStream : public System::IO::FileStream {
public:
    // Modes that create or rewrite a save with write access; the others are
    // opened in place.
    static bool Replaces(System::IO::FileMode mode, System::IO::FileAccess access);
    static std::string TemporaryPathOf(const std::string& path);
    static bool IsTemporaryName(std::string_view name);

    SaveFileStream(
        const std::string& path, System::IO::FileMode mode, System::IO::FileAccess access, System::IO::FileShare share);
    SaveFileStream(SaveFileStream&&) = delete;
    SaveFileStream& operator=(SaveFileStream&&) = delete;
    ~SaveFileStream() override;

    int Read(std::uint8_t* buffer, int offset, int count) override;
    void Write(const std::uint8_t* buffer, int offset, int count) override;
    int getLengthProperty() const override;
    void setPositionProperty(int value) override;
    void SetLength(int value) override;
    void Flush() override;
    // Puts the save in place; after an earlier failed transfer it discards the
    // temporary and throws instead.
    void Close() override;

private:
    SaveFileStream(const std::string& path, System::IO::FileAccess access, System::IO::FileShare share,
        std::optional<System::IO::FileStream> source);

    template <class Operation>
    decltype(auto) recordingFailure(Operation operation) const
    {
        try {
            return operation();
        } catch (const System::IO::IOException&) {
            failed_ = true;
            throw;
        }
    }
    void copyFrom(System::IO::FileStream& source);
    void discard() noexcept;

    std::string path_;
    std::string temporaryPath_;
    int exceptionsAtOpening_;
    mutable bool failed_ = false;
};

}  // namespace VRA::Internal
