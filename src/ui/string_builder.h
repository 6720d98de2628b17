#pragma once

#include "base/object.h"

#include <string>
#include <string_view>

namespace Quill::UI {

// Text put together piece by piece in one buffer that keeps its room between uses. Main thread only.
class StringBuilder final : public Object {
public:
    StringBuilder& Append(std::string_view text) {
        m_Text += text;
        return *this;
    }
    StringBuilder& AppendLine(std::string_view text) {
        m_Text.append(text).push_back('\n');
        return *this;
    }
    // Empties the text but keeps its room.
    StringBuilder& Clear() {
        m_Text.clear();
        return *this;
    }
    int Length() const { return static_cast<int>(m_Text.size()); }
    const std::string& ToString() const { return m_Text; }

private:
    std::string m_Text;
};

} // namespace Quill::UI
