#pragma once

#include "net/buffer.h"

#include <mutex>
#include <vector>

namespace Quill::Net {

// The pool of send buffers. They keep the length that they grew to.
class CBufferMgr final : public Object {
public:
    static CBufferMgr& Inst();

    // An empty buffer. Main thread only.
    CBuffer CreateBuffer();
    // Any thread. The buffer is dropped when enough of them wait already.
    void ReleaseBuffer(CBuffer buffer);

private:
    static constexpr std::size_t MAX_WAITING = 32;

    CBufferMgr() = default;

    std::vector<CBuffer> m_Cache;
    std::mutex m_Lock;
    std::vector<CBuffer> m_ReleaseList;
};

} // namespace Quill::Net
