#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "web/http_form.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quill::Game {

// Written beside the reply records: fills `out` from the text of a reply. True when the reply gives a record;
// false, with the reason in `error` where there is one, when it does not convert.
template <class TRet>
bool DecodeReply(std::string_view body, TRet& out, bool useNewVariant, std::string& error);

// Written beside the request records: the JSON text of a request record; null when it does not convert.
template <class TParam>
std::optional<std::string> EncodeRequest(const TParam& obj);

// The one client of the personal-space service: the login key, the gates, and the signed form POST that every
// request is, with its content plain or LZMA-packed. A reply is converted into a record and handed to the success
// callback whatever its "code"; a transport failure or a reply that does not convert calls the failure callback.
// A closed gate sends nothing and calls nothing. The address and the salt are settings, and neither the key, the
// signature, the salt nor the content is ever logged. Dropped at every player login. Main thread only.
class CPersonalSpaceMgr final : public Object {
public:
    using ExtraFields = OrderedMap<std::string, std::string>;
    // (the transport succeeded, the body or the error text)
    using FinishCallback = Callback<void(bool ok, std::string text)>;
    using FailCallback = Callback<void()>;
    template <class TRet>
    using SuccessCallback = Callback<void(TRet record)>;

    CPersonalSpaceMgr();

    // Made on first use, and anew after `Reset`.
    static Ref<CPersonalSpaceMgr> Inst();
    static void Reset();

    void StartUp(std::optional<std::string> token);
    void SyncData();

    // The login key, sent as "skey".
    std::optional<std::string> Token;

    bool OpenPersonalSpaceCheck();
    static std::int32_t EnterPersonalSpaceMiniLevel();

    // Read from and written to the settings "web.space_base_url" and "web.space_salt".
    static std::string BASE_URL();
    static void SetBASE_URL(const std::string& value);
    static std::string MD5_SALT();
    static void SetMD5_SALT(const std::string& value);

    static inline bool OpenPersonalSpace = true;
    static inline bool OpenPersonalSpaceEntrance = true;
    static inline bool CompressContent = false;
    static inline bool s_DisablePushDataByWWW = true;
    static inline bool s_UseNewDeserializeJson = true;
    static inline bool m_LogineMsgRegistered = false;

    static constexpr int PUSH_TIMEOUT_MS = 1'000'000;

    // The short form: no role, no name, no content, server 0.
    template <class TRet>
    void PushData(const std::string& action, SuccessCallback<TRet> onSuccess, FailCallback onFail,
                  const ExtraFields& param) {
        PushData<TRet>(action, 0, std::nullopt, std::nullopt, 0, std::move(onSuccess), std::move(onFail), param);
    }

    template <class TRet>
    void PushData(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                  const std::optional<std::string>& content, std::int32_t serverId, SuccessCallback<TRet> onSuccess,
                  FailCallback onFail, const ExtraFields& extraContent) {
        PushDataRaw(action, roleId, name, content, serverId,
                    ReplyHandler<TRet>(std::move(onSuccess), std::move(onFail)), extraContent);
    }

    // The object form: the record's JSON text is the content. A record that does not convert is sent without
    // content, with a warning that names the action only.
    template <class TParam, class TRet>
    void PushData(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                  std::int32_t serverId, const std::optional<TParam>& obj, SuccessCallback<TRet> onSuccess,
                  FailCallback onFail, const ExtraFields& extraContent) {
        std::optional<std::string> content;
        if (obj) {
            content = EncodeRequest(*obj);
            if (!content)
                WarnUnconverted(action);
        }
        PushData<TRet>(action, roleId, name, content, serverId, std::move(onSuccess), std::move(onFail), extraContent);
    }

    // The untyped core of every form: `onDone` gets (true, body) or (false, error text) once the request is over.
    // Through a closed gate nothing is sent and `onDone` is never called.
    void PushDataRaw(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                     const std::optional<std::string>& content, std::int32_t serverId, FinishCallback onDone,
                     const ExtraFields& extraContent);

    // The form that `PushDataRaw` posts; null when a gate is closed.
    std::optional<Ref<CHTTPForm>> MakeForm(std::uint64_t roleId, const std::optional<std::string>& name,
                                           const std::optional<std::string>& content, std::int32_t serverId,
                                           const ExtraFields& extraContent);

    // A null encoding reads the body as the request's text; otherwise only UTF-8 is known.
    static Routine DoPost(std::string url, Ref<CHTTPForm> form, FinishCallback onFinishCallback, int timeout);
    static Routine DoPost(std::string url, Ref<CHTTPForm> form, std::optional<std::string> encoding,
                          FinishCallback onFinishCallback, int timeout);
    static Routine DoWWWPost(std::string url, Ref<CHTTPForm> form, FinishCallback onFinishCallback, int timeout);

    // The signature: md5(time + id + md5(content) + salt), each as lower-case hex.
    static std::optional<std::string> MakeToken(std::uint64_t id, std::uint64_t time,
                                                const std::optional<std::string>& content);
    static std::optional<std::string> GetHexMd5_Internal(const std::optional<std::string>& inputStr);
    // An LZMA stream with its size known and no end marker, each byte as "%XX".
    static std::optional<std::string> CompressLZMA(const std::optional<std::string>& inputStr);
    // Raises on text that is not such a stream, or that would unpack past "web.space_unpack_limit" bytes.
    static std::optional<std::string> DecompressLZMA(const std::optional<std::string>& inputStr);

private:
    template <class TRet>
    static FinishCallback ReplyHandler(SuccessCallback<TRet> onSuccess, FailCallback onFail) {
        return [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool ok, const std::string& text) {
            if (ok) {
                TRet record{};
                std::string error;
                if (DecodeReply<TRet>(text, record, s_UseNewDeserializeJson, error)) {
                    if (onSuccess)
                        onSuccess(std::move(record));
                    return;
                }
                WarnUndecoded(error);
            }
            if (onFail)
                onFail();
        };
    }

    static void WarnUnconverted(const std::string& action);
    static void WarnUndecoded(const std::string& error);
};

} // namespace Quill::Game
