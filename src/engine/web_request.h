#pragma once

#include "engine/async_operation.h"

#include <memory>

namespace Plinth {

class Bundle;
struct Transfer;

// Fetches a whole body without blocking the frame, from an http, https or file address or an absolute path.
// What follows "file://" is taken as a path, without unescaping.
//
// A request changes only at the start of a frame, so none is done in the frame that made it; a file of ordinary
// size always is in the next. It goes on until it is done or disposed of, or the application quits.
// Nothing raises: a bad address, like a status outside 2xx, is an error of the request.
class WebRequest final : public AsyncOperation {
public:
    static Ref<WebRequest> Get(std::string url);
    ~WebRequest() override;

    const std::string& Url() const { return m_Url; }
    bool IsDone() const override { return !m_Transfer; }
    float Progress() const override { return IsDone() ? 1 : m_Progress; }

    bool Failed() const { return !m_Error.empty(); }
    // Empty unless the request has failed.
    const std::string& Error() const { return m_Error; }

    // Empty unless the request has succeeded.
    const Bytes& Body() const { return m_Body; }
    Bytes TakeBody() { return std::exchange(m_Body, {}); }
    // The body without a byte order mark.
    std::string_view Text() const;
    // The body as a bundle, the same one for as long as that is loaded; null when it is none.
    Ref<Bundle> AsBundle();

    // Lets go of the body. A request that is not done yet fails at once.
    void Dispose();

private:
    class Pending;

    explicit WebRequest(std::string url);
    void Poll();

    const std::string m_Url;
    std::unique_ptr<Transfer> m_Transfer;
    float m_Progress = 0;
    std::string m_Error;
    Bytes m_Body;
    Ref<Bundle> m_Bundle;
};

} // namespace Plinth
