/*
 * Ties a copy to one device at a time, releasing the old id before taking a new, stale one.
 */
#include "engine/graphics/graphics_device.h"

namespace Plinth {

void DeviceCopy::Release() {
    if (m_Device)
        m_Device->Release(m_Id);
    m_Device = nullptr;
}

void DeviceCopy::MoveTo(GraphicsDevice& device) {
    Release();
    m_Id = device.Create();
    m_Device = &device;
    m_Stale = true;
}

} // namespace Plinth
