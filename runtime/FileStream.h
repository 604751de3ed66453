#pragma once

#include "runtime/FileAccess.h"
#include "runtime/FileMode.h"
#include "runtime/FileShare.h"
#include "runtime/Stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace System::IO {

// A stream over an operating-system file, read and written through a buffered
// C stream. Positions and lengths are 32-bit even when the file is larger.
//
// Sharing is enforced with advisory locks (flock) held while the stream is
// open: an opener that shares neither reading nor writing, or that writes
// without sharing writing, locks exclusively; every other opener takes a
// shared lock. So such writers refuse and are refused by every other opener,
// while readers, and writers that share writing, admit one another. A refused
// opener gets an IOException and never changes the file.
class FileStream : public Stream {
public:
    // The HResult of the IOException that a refused opener gets.
    static constexpr int SharingViolationHResult = static_cast<int>(0x80070020);

    explicit FileStream(const std::string& path);
    FileStream(const std::string& path, FileMode mode);
    FileStream(const std::string& path, FileMode mode, FileAccess access);
    FileStream(const std::string& path, FileMode mode, FileAccess access, FileShare share);
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream&& other) noexcept;
    ~FileStream() override;

    int Read(std::uint8_t* buffer, int offset, int count) override;
    void Close() override;
    int getLengthProperty() const override;
    void Write(const std::uint8_t* buffer, int offset, int count) override;
    bool getCanWriteProperty() const override;
    bool getCanReadProperty() const override;
    int getPositionProperty() const override;
    void setPositionProperty(int value) override;
    bool getCanSeekProperty() const override;
    void SetLength(int value) override;
    void Flush() override;

    void EnsureNotClosed() const;
    bool IsOpen() const;

private:
    struct NativeFile;

    std::unique_ptr<NativeFile> nativeFile_;
    bool canRead_ = false;
    bool canWrite_ = false;
};

}  // namespace System::IO
