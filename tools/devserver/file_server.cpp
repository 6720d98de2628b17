#include "devserver/file_server.h"

#include "base/files.h"
#include "base/text.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <functional>

namespace Quill::DevServer {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

bool UseCertificate(SSL_CTX& context, const Certificate& identity) {
    const std::string pem = identity.certificate + identity.privateKey;
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(pem.c_str(), -1), BIO_free);
    X509* certificate = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr);
    const bool used = certificate && key && SSL_CTX_use_cert_and_key(&context, certificate, key, nullptr, 1) == 1;
    X509_free(certificate);
    EVP_PKEY_free(key);
    return used;
}

std::unique_ptr<httplib::Server> MakeServer(const std::optional<Certificate>& certificate) {
    if (!certificate)
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(
        [&](SSL_CTX& context) { return UseCertificate(context, *certificate); });
}

// The library's own choice would let two servers share a port, and its requests, without a word.
void ReuseAddressOnly(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// What hostile servers send: the file repeated, without end or towards a length far beyond it.
void SendRepeated(httplib::Response& response, Bytes bytes, const Fault& fault) {
    response.status = 200;
    const auto provide = [body = bytes.empty() ? Bytes(1, '?') : std::move(bytes)](std::size_t offset,
                                                                                   httplib::DataSink& sink) {
        const std::size_t start = offset % body.size();
        return sink.write(body.data() + start, body.size() - start);
    };
    if (fault.endless)
        response.set_chunked_content_provider(
            "application/octet-stream",
            [provide](std::size_t offset, httplib::DataSink& sink) { return provide(offset, sink); });
    else
        response.set_content_provider(
            *fault.promise, "application/octet-stream",
            [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) { return provide(offset, sink); });
}

void SendBody(httplib::Response& response, Bytes bytes, const Fault& fault, const std::function<void()>& pause,
              const std::function<bool()>& drip) {
    if (fault.endless || fault.promise)
        return SendRepeated(response, std::move(bytes), fault);
    if (fault.corruptAt && *fault.corruptAt < bytes.size())
        bytes[*fault.corruptAt] ^= '\xff';
    response.status = 200;
    if (bytes.empty())
        return;
    const std::size_t promised = bytes.size();
    bytes.resize(std::min(promised, fault.cutAfter.value_or(promised)));
    const std::size_t pauseAt = fault.pauseAfter.value_or(promised);
    response.set_content_provider(
        promised, "application/octet-stream",
        [body = std::move(bytes), pauseAt, pause, drip,
         dripping = fault.drip.count() > 0](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset == pauseAt)
                pause();
            if (dripping && offset > 0 && !drip())
                length = body.size();
            else if (dripping)
                length = 1;
            const std::size_t end = offset < pauseAt ? std::min(pauseAt, body.size()) : body.size();
            return offset < end && sink.write(body.data() + offset, std::min(length, end - offset));
        });
}

} // namespace

FileServer::FileServer(std::filesystem::path root, const Options& options)
    : m_Root(std::move(root)),
      m_Scheme(options.certificate ? "https" : "http"),
      m_RoleInfo(options.roleInfo),
      m_WebServices(options.webServices),
      m_SdkAccounts(options.sdkAccounts),
      m_SpaceService(options.spaceService),
      m_Server(MakeServer(options.certificate)) {
    m_Server->set_socket_options(ReuseAddressOnly);
    m_Server->set_tcp_nodelay(true);
    // An idle connection would hold up the end of the server.
    m_Server->set_keep_alive_max_count(1);
    m_Server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (m_WebServices && WebServices::Serves(request.path)) {
            // The request is the server's own, which it hands over as constant.
            WebServices::TakeBodyWhole(const_cast<httplib::Request&>(request));
            return httplib::Server::HandlerResponse::Unhandled;
        }
        if (m_SpaceService && SpaceService::Serves(request.path)) {
            WebServices::TakeBodyWhole(const_cast<httplib::Request&>(request));
            return httplib::Server::HandlerResponse::Unhandled;
        }
        Answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    if (options.port == 0)
        m_Port = m_Server->bind_to_any_port(LOOPBACK);
    else if (m_Server->bind_to_port(LOOPBACK, options.port))
        m_Port = options.port;
    if (m_Port <= 0)
        throw std::runtime_error(fmt::format("cannot serve {} on port {}", m_Scheme, options.port));

    if (m_WebServices)
        m_WebServices->Route(*m_Server, Url());
    if (m_SpaceService)
        m_SpaceService->Route(*m_Server);
    m_Listener = std::thread([this] { m_Server->listen_after_bind(); });
    // Stopping does nothing to a server that is not running yet.
    while (!m_Server->is_running())
        std::this_thread::yield();
}

FileServer::~FileServer() {
    m_Server->stop();
    if (m_WebServices)
        m_WebServices->Release();
    ClearFaults();
    m_Listener.join();
}

std::string FileServer::Url(std::string_view name) const {
    return fmt::format("{}://{}:{}/{}", m_Scheme, LOOPBACK, m_Port, name);
}

void FileServer::Fail(Fault fault) {
    const std::scoped_lock lock(m_Mutex);
    m_Faults.push_back(std::move(fault));
}

void FileServer::ClearFaults() {
    const std::scoped_lock lock(m_Mutex);
    m_Faults.clear();
    ++m_TimesCleared;
    m_FaultsCleared.notify_all();
}

std::vector<std::string> FileServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

void FileServer::ClearRequests() {
    const std::scoped_lock lock(m_Mutex);
    m_Requests.clear();
}

// Records the request, and sits out the delay of the fault that it meets.
Fault FileServer::Admit(const httplib::Request& request, int& cleared) {
    std::unique_lock lock(m_Mutex);
    cleared = m_TimesCleared;
    m_Requests.push_back(request.target);
    const auto found = std::ranges::find_if(
        m_Faults, [&](const Fault& fault) { return fault.times > 0 && Contains(request.path, fault.path); });
    if (found == m_Faults.end())
        return {};
    --found->times;
    Fault fault = *found;
    m_FaultsCleared.wait_for(lock, fault.delay, [&] { return m_TimesCleared != cleared; });
    return fault;
}

void FileServer::Answer(const httplib::Request& request, httplib::Response& response) {
    int cleared = 0;
    const Fault fault = Admit(request, cleared);
    const auto pause = [this, before = cleared] {
        std::unique_lock lock(m_Mutex);
        m_FaultsCleared.wait(lock, [&] { return m_TimesCleared != before; });
    };
    // Whether the faults still hold after a pause.
    const auto drip = [this, before = cleared, interval = fault.drip] {
        std::unique_lock lock(m_Mutex);
        return !m_FaultsCleared.wait_for(lock, interval, [&] { return m_TimesCleared != before; });
    };
    std::string_view name = request.path;
    name.remove_prefix(std::min(name.find_first_not_of('/'), name.size()));

    if (!fault.redirect.empty())
        response.set_redirect(fault.redirect);
    else if (fault.status != 0)
        response.status = fault.status;
    else if (m_RoleInfo && request.path == m_RoleInfo->path) {
        const RoleInfo::Reply reply = m_RoleInfo->Answer(request.method, request.target);
        response.status = reply.status;
        if (reply.status == 405)
            response.set_header("Allow", "GET, HEAD");
        response.set_content(reply.body, "application/json");
    } else if (m_SdkAccounts && request.path.starts_with(SdkAccounts::PREFIX)) {
        const SdkAccounts::Reply reply = m_SdkAccounts->Answer(request.method, request.target);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    } else if (request.method != "GET" && request.method != "HEAD")
        response.status = 405;
    else if (m_Root.empty() || !IsSafeRelativeName(name) || !std::filesystem::is_regular_file(PathBelow(m_Root, name)))
        response.status = 404;
    else
        SendBody(response, ReadFile(PathBelow(m_Root, name)), fault, pause, drip);
}

} // namespace Quill::DevServer
