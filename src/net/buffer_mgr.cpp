#include "net/buffer_mgr.h"

namespace Quill::Net {

CBufferMgr& CBufferMgr::Inst() {
    static CBufferMgr& inst = *new CBufferMgr;
    return inst;
}

CBuffer CBufferMgr::CreateBuffer() {
    if (m_Cache.empty()) {
        const std::lock_guard lock(m_Lock);
        m_Cache.swap(m_ReleaseList);
    }
    if (m_Cache.empty())
        return CBuffer();
    CBuffer buffer = std::move(m_Cache.back());
    m_Cache.pop_back();
    return buffer;
}

void CBufferMgr::ReleaseBuffer(CBuffer buffer) {
    buffer.CleanUp();
    const std::lock_guard lock(m_Lock);
    if (m_ReleaseList.size() < MAX_WAITING)
        m_ReleaseList.push_back(std::move(buffer));
}

} // namespace Quill::Net
