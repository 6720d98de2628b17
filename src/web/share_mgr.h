#pragma once

#include "base/bytes.h"
#include "base/callback.h"
#include "base/object.h"
#include "base/text.h"
#include "engine/running_routine.h"

#include <cstdint>
#include <string>

namespace Quill::Sdk {
class ShareInfo;
}

namespace Quill::Web {

// Sharing of links, videos and pictures to the social channels. Every share ends in one request to the publisher's
// SDK, which posts it and reports its own result later; around that call this checks that the channel's app is
// there (a notice when a required one is missing), fetches a remote thumbnail or picture into one local file first,
// or uploads a PC screenshot first. A share that names a feature of the game (an entry) is confirmed two seconds
// later by `ShareFinished`, when the entry belongs to a group of the share table, whatever the SDK answered.
// Main thread only.
class ShareMgr final : public Object {
public:
    // The features of the game that a picture share comes from.
    class ShareEntry final : public Object {
    public:
        static constexpr std::string_view None = "None", CARD = "card", SCENIC = "scenic", NIELIAN = "nielian",
                                          VIDEO = "video", HJH = "adventure", YOURSTORY = "yourstory",
                                          CHALLENGE = "challenge", NianHua = "nianhua";
    };

    // Channel codes, as the SDK numbers them.
    static inline std::int32_t OXLO_SHARE_TYPE_WEIBO = 100;
    static inline std::int32_t OXLO_SHARE_TYPE_WEIXIN_FRIEND = 101;
    static inline std::int32_t OXLO_SHARE_TYPE_WEIXIN_TIMELINE = 102;
    static inline std::int32_t OXLO_SHARE_TYPE_DOVRA_FRIEND = 103;
    static inline std::int32_t OXLO_SHARE_TYPE_DOVRA_TIMELINE = 104;
    static inline std::int32_t OXLO_SHARE_TYPE_FACEBOOK = 108;
    static inline std::int32_t OXLO_SHARE_TYPE_FACEBOOK_MESSENGER = 115;
    static inline std::int32_t OXLO_SHARE_TYPE_TWITTER = 111;

    static inline std::string Platform_Weixin = "Weixin";
    static inline std::string Platform_Weixin_Pengyouquan = "Weixinpengyouquan";
    static inline std::string Platform_Weibo = "Weibo";
    static inline std::string Platform_Dovra = "Dovra";
    static inline std::string Platform_Facebook = "Facebook";
    static inline std::string Platform_FacebookMessenger = "FacebookMessenger";
    static inline std::string Platform_Twitter = "Twitter";

    // For scripts; localised when first read.
    static std::string GuildName();
    static void SetGuildName(std::string name);

    static inline std::string CurrentEntryForReport;
    static inline std::int32_t CurrentChannelForReport = 0;
    // The picture download now running; a new one stops it.
    static inline Ref<Plinth::RunningRoutine> m_PicCoroutine;
    // Cancels the pending confirmation; a spent one does nothing.
    static inline Action shareTick;

    // Where fetched thumbnails and pictures are written, each over the one before.
    static constexpr std::string_view SHARE_FILE = "/thumbShare.jpg";
    static constexpr std::uint32_t CONFIRM_DELAY_MS = 2000;

    // Names for display and reporting, and the names the SDK is asked about; "unknown" for any other channel.
    static std::string GetChannelName(std::int32_t channelId);
    static std::string GetChannelPlatformName(std::int32_t channelId);
    static bool IsPlatformInstalled(const std::string& platform);
    // Only the Weixin, Facebook and Twitter channels need their app; the others pass whatever the SDK says.
    static bool checkInstalled(std::int32_t channel);

    // A thumbnail path that begins with "http" is fetched first; a null one raises.
    static void ShareCommonUrl(std::int32_t channel, const std::string& url, const std::string& title,
                               const std::string& text, const NullableText& thumbPath);
    static void ShareCommonUrlByWeb(std::int32_t channel, const std::string& url, const std::string& title,
                                    const std::string& text, const std::string& thumbUrl);
    // The request's title is `text` and its text `title`.
    static void ShareVideoUrl(std::int32_t channel, const std::string& url, const std::string& title,
                              const std::string& text, const NullableText& thumbPath);
    static void ShareImage(std::int32_t channel, const std::string& imagePath);
    static void ShareUrlImage(std::int32_t channel, const std::string& imagePath);
    // Uploaded to object storage first, with the token that the scripts hand over; a missing file raises.
    static void ShareImage_PC(std::int32_t channel, const std::string& imagePath);

    // Entry shares record their entry and ask for the confirmation even when the channel was refused.
    static void ShareScenic(std::int32_t channel, const std::string& imagePath, bool iosfakeShare);
    static void ShareChallenge(std::int32_t channel, const std::string& imagePath);
    static void ShareCard(std::int32_t channel, const std::string& imagePath);
    static void ShareNielian(std::int32_t channel, const std::string& imagePath);
    static void ShareHJH(std::int32_t channel, const std::string& imagePath);
    static void ShareYourStory(std::int32_t channel, const std::string& imagePath);
    static void ShareImageWithEntry(std::int32_t channel, const std::string& imagePath, const std::string& shareEntry);

    static void ShareOK();
    // The key of the first row of the share table whose "Group" holds `shareType`, or -1.
    static std::int32_t GetShareId(const std::string& shareType);
    // `oriStr` in order, among `randomLen` filler characters.
    static std::string GenWithRandomString(const std::string& oriStr, std::int32_t randomLen);

private:
    static std::string& GuildNameSlot();
    static void Send(const Ref<Sdk::ShareInfo>& request);
    static void ShareEntryImage(std::int32_t channel, const std::string& imagePath, std::string_view entry);
    static void FetchThenShare(const std::string& url, Callback<void(std::string savedPath)> share,
                               std::string failureLog);
};

} // namespace Quill::Web
