#pragma once

#include "engine/transfer.h"

#include <filesystem>

namespace Plinth {

// Takes a body into a file beside its target, under a name of its own, so that the target holds either what it held
// before or the whole new body. The transfer's thread feeds it; once the transfer is over, the main thread commits it
// or lets it go, and what is not committed is removed.
//
// The file is not synced: a download can always be made again, and syncing would cost as much as the transfer.
class FileSink final : public BodySink {
public:
    // Makes missing folders. Raises `std::filesystem::filesystem_error` when the file cannot be made.
    explicit FileSink(std::filesystem::path target);
    FileSink(const FileSink&) = delete;
    ~FileSink() override;

    void Take(Quill::ByteView piece) override;
    void Close() override;

    // Puts the body in the target's place. Raises when it cannot, and then keeps nothing.
    void Commit();
    void Discard();

    const std::filesystem::path& Target() const { return m_Target; }
    std::int64_t Written() const { return m_Written; }

private:
    const std::filesystem::path m_Target;
    const std::filesystem::path m_Temporary;
    int m_Descriptor = -1;
    std::int64_t m_Written = 0;
    bool m_Kept = false;
};

} // namespace Plinth
