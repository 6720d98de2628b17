#pragma once

#include "engine/async_operation.h"
#include "engine/transfer.h"

#include <memory>

namespace Plinth {

class Bundle;

// Fetches a whole body without blocking the frame, from an http, https or file address or an absolute path.
// What follows "file://" is taken as a path, without unescaping.
//
// A request changes only at the start of a frame, so none is done in the frame that made it; a file of ordinary
// size always is in the next. It goes on until it is done or disposed of, or the application quits.
// Nothing raises: a bad address, like a status outside 2xx, is an error of the request.
// A body from a server has a limit past which the request fails at once; one that is given a sink goes there as it
// comes, and leaves `Body` empty.
//
// `Send` makes any request, to http and https addresses only, since what it sends is for a server.
class WebRequest final : public AsyncOperation {
public:
    static Ref<WebRequest> Get(std::string url);
    static Ref<WebRequest> Get(std::string url, Receiving how);
    static Ref<WebRequest> Send(std::string url, Sending what, Receiving how = {});
    ~WebRequest() override;

    const std::string& Url() const { return m_Url; }
    bool IsDone() const override { return !m_Transfer; }
    float Progress() const override { return IsDone() ? 1 : m_Progress; }

    bool Failed() const { return !m_Error.empty(); }
    // Empty unless the request has failed.
    const std::string& Error() const { return m_Error; }
    // What the system gave as the cause of the error, where it gave one.
    std::error_code Cause() const { return m_Cause; }
    const std::shared_ptr<BodySink>& Sink() const { return m_Sink; }

    // Of the last answer; while the request goes on, the status of the answer whose body is coming, as of the start
    // of the frame. 0 and empty when none came.
    int StatusCode() const { return m_StatusCode; }
    const std::string& StatusLine() const { return m_StatusLine; }
    // The bytes that have come so far, as of the start of the frame, and the length that the answer promised, -1
    // when it promised none.
    std::int64_t Received() const { return m_Received; }
    std::int64_t DeclaredLength() const { return m_Declared; }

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

    WebRequest(std::string url, Sending what, Receiving how, bool fromFiles);
    void Poll();

    const std::string m_Url;
    // Before the transfer, which takes it over.
    const std::shared_ptr<BodySink> m_Sink;
    std::unique_ptr<Transfer> m_Transfer;
    float m_Progress = 0;
    std::int64_t m_Received = 0;
    std::int64_t m_Declared = -1;
    int m_StatusCode = 0;
    std::string m_StatusLine;
    std::string m_Error;
    std::error_code m_Cause;
    Bytes m_Body;
    Ref<Bundle> m_Bundle;
};

} // namespace Plinth
