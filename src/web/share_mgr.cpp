/*
 * Builds share requests for links, videos and pictures and hands them to the publisher's SDK
 * through `Send`. Remote pictures pass through `FetchThenShare`, which owns the one download slot
 * and the one local file, while a PC screenshot is uploaded before its request goes out. Video and
 * entry shares also leave their entry and channel in two statics that `ShareOK` reads, so both are
 * set before it is called. `ShareOK` checks the channel at once but looks up the entry only when
 * its delayed tick fires.
 */
#include "web/share_mgr.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/event_manager.h"
#include "core/file_tools.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "data/design/bdd_key.h"
#include "data/design/bdd_table.h"
#include "data/design/bdd_value.h"
#include "data/design/design_data.h"
#include "engine/paths.h"
#include "game/message_mgr.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "sdk/sdk_plinth.h"
#include "sdk/sdk_records.h"
#include "web/http_helper.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace Quill::Web {
namespace {

constexpr std::string_view SHARE_NAME = "MirraTarn";
constexpr std::string_view IMAGE_TITLE = "#MirraTarn";
constexpr std::string_view FILLER = "0123456789abcdefghijklmnopqrstuvwxyz";

// Points at the statics of `ShareMgr` instead of copying them, so a changed code or name is seen
// at the next lookup. `name` is what is reported, `platform` what the SDK is asked about.
struct Channel {
    std::int32_t* code;
    const std::string* name;
    const std::string* platform;
};

// Read on every call, so that scripts may renumber the channels.
const std::array<Channel, 7>& Channels() {
    using S = ShareMgr;
    // Building it once is enough, since it holds addresses and not values. The name and the
    // platform differ only for the Weixin timeline: with the default codes, 102 is named
    // "Weixinpengyouquan" but looked up as "Weixin".
    static const std::array<Channel, 7> channels{{
        {&S::OXLO_SHARE_TYPE_WEIBO, &S::Platform_Weibo, &S::Platform_Weibo},
        {&S::OXLO_SHARE_TYPE_WEIXIN_FRIEND, &S::Platform_Weixin, &S::Platform_Weixin},
        {&S::OXLO_SHARE_TYPE_WEIXIN_TIMELINE, &S::Platform_Weixin_Pengyouquan, &S::Platform_Weixin},
        {&S::OXLO_SHARE_TYPE_DOVRA_FRIEND, &S::Platform_Dovra, &S::Platform_Dovra},
        {&S::OXLO_SHARE_TYPE_FACEBOOK, &S::Platform_Facebook, &S::Platform_Facebook},
        {&S::OXLO_SHARE_TYPE_FACEBOOK_MESSENGER, &S::Platform_FacebookMessenger, &S::Platform_FacebookMessenger},
        {&S::OXLO_SHARE_TYPE_TWITTER, &S::Platform_Twitter, &S::Platform_Twitter},
    }};
    return channels;
}

// Null for a code without a row, which both callers turn into "unknown". If scripts give two
// channels the same code, the earlier row wins.
const Channel* FindChannel(std::int32_t channelId) {
    for (const Channel& channel : Channels()) {
        if (*channel.code == channelId)
            return &channel;
    }
    return nullptr;
}

// Throws both when the `s_FindHost` hook is not set and when it finds nothing, so callers need no
// null check.
Plinth::Behaviour& MainBehaviour() {
    Plinth::Behaviour* host = Resources::CResourceMgr::s_FindHost ? Resources::CResourceMgr::s_FindHost() : nullptr;
    if (!host)
        throw std::logic_error("there is no main behaviour to run the share's transfer on");
    return *host;
}

// What every flow sets, beside its own fields: the texts it leaves empty are "", the others stay unset.
Ref<Sdk::ShareInfo> Request(std::int32_t channel, std::string_view type) {
    auto request = New<Sdk::ShareInfo>();
    request->shareType = std::string(type);
    request->image = "";
    request->localImage = "";
    request->shareChannel = channel;
    return request;
}

Ref<Sdk::ShareInfo> ImageRequest(std::int32_t channel, std::string bitmapPath) {
    auto request = Request(channel, Sdk::ShareInfo::TYPE_IMAGE);
    request->title = std::string(IMAGE_TITLE);
    request->text = Settings::Text("share.slogan");
    request->link = "";
    request->plinthshareThumb = "";
    request->plinthShareBitmap = std::move(bitmapPath);
    request->desc = std::string(SHARE_NAME);
    return request;
}

// `thumb` and `bitmap` are separate because the flows differ: a local thumbnail is passed as both,
// a fetched one only as `thumb`, with "" for `bitmap`.
Ref<Sdk::ShareInfo> LinkRequest(std::int32_t channel, const std::string& url, const std::string& title,
                                const std::string& text, std::string thumb, std::string bitmap) {
    auto request = Request(channel, Sdk::ShareInfo::TYPE_LINK);
    request->title = title;
    request->text = text;
    request->link = url;
    request->plinthshareThumb = std::move(thumb);
    request->plinthShareBitmap = std::move(bitmap);
    request->desc = "url";
    return request;
}

std::mt19937& Random() {
    static std::mt19937 random{std::random_device()()};
    return random;
}

} // namespace

// The default is localised at the first read or write and then kept; `SetGuildName` writes over it
// through the reference.
std::string& ShareMgr::GuildNameSlot() {
    static std::string name = Core::LocalString::GetString("无");
    return name;
}

std::string ShareMgr::GuildName() {
    return GuildNameSlot();
}

void ShareMgr::SetGuildName(std::string name) {
    GuildNameSlot() = std::move(name);
}

std::string ShareMgr::GetChannelName(std::int32_t channelId) {
    HOTFIX_STATIC(ShareMgr, GetChannelName, channelId);
    const Channel* channel = FindChannel(channelId);
    return channel ? *channel->name : "unknown";
}

std::string ShareMgr::GetChannelPlatformName(std::int32_t channelId) {
    HOTFIX_STATIC(ShareMgr, GetChannelPlatformName, channelId);
    const Channel* channel = FindChannel(channelId);
    return channel ? *channel->platform : "unknown";
}

bool ShareMgr::IsPlatformInstalled(const std::string& platform) {
    HOTFIX_STATIC(ShareMgr, IsPlatformInstalled, platform);
    return Sdk::SdkPlinth::oxloHasSharePlatform(platform);
}

// The SDK is asked first, and the channel matters only when it says no. With the default codes and
// no app present, 102 shows the Weixin notice and returns false, while 100 matches no branch and
// returns true without a notice.
bool ShareMgr::checkInstalled(std::int32_t channel) {
    HOTFIX_STATIC(ShareMgr, checkInstalled, channel);
    if (IsPlatformInstalled(GetChannelPlatformName(channel)))
        return true;
    std::string notice;
    if (channel == OXLO_SHARE_TYPE_WEIXIN_FRIEND || channel == OXLO_SHARE_TYPE_WEIXIN_TIMELINE)
        notice = "请先安装微信";
    else if (channel == OXLO_SHARE_TYPE_FACEBOOK || channel == OXLO_SHARE_TYPE_FACEBOOK_MESSENGER)
        notice = "请先安装facebook";
    else if (channel == OXLO_SHARE_TYPE_TWITTER)
        notice = "请先安装twitter";
    else
        return true;
    // Through the wired notice, which also opens the window that shows it.
    if (Game::MessageMgr::s_ShowMiddleNotice)
        Game::MessageMgr::s_ShowMiddleNotice(notice, 1, false, true);
    // The refusal does not depend on the notice: without the hook it still holds.
    return false;
}

void ShareMgr::Send(const Ref<Sdk::ShareInfo>& request) {
    Sdk::SdkPlinth::oxloShare(request);
}

void ShareMgr::ShareCommonUrl(std::int32_t channel, const std::string& url, const std::string& title,
                              const std::string& text, const NullableText& thumbPath) {
    HOTFIX_STATIC(ShareMgr, ShareCommonUrl, channel, url, title, text, thumbPath);
    // The check comes before the null test, so a refused channel with a null thumbnail returns
    // quietly instead of raising.
    if (!checkInstalled(channel)) {
        Core::CLogMgr::Log("ShareCommonUrl checkInstalled False");
        return;
    }
    if (!thumbPath)
        throw std::invalid_argument("ShareMgr.ShareCommonUrl: the thumbnail's path is null");
    if (thumbPath->starts_with("http")) {
        ShareCommonUrlByWeb(channel, url, title, text, *thumbPath);
        Core::CLogMgr::Log("ShareCommonUrl by ShareCommonUrlByWeb");
        return;
    }
    Send(LinkRequest(channel, url, title, text, *thumbPath, *thumbPath));
}

// Runs `share` with the saved path only after the download and the write have both succeeded;
// otherwise it logs and drops the share. Fetches all write to the same file, so an older download
// is stopped first: two at once could put one share's picture under the other's request.
void ShareMgr::FetchThenShare(const std::string& url, Callback<void(std::string savedPath)> share,
                              std::string failureLog) {
    if (m_PicCoroutine) {
        m_PicCoroutine->Stop();
        m_PicCoroutine = nullptr;
    }
    m_PicCoroutine = MainBehaviour().StartRoutine(HTTPHelper::DownloadImage(
        url, [share = std::move(share), failureLog = std::move(failureLog)](bool ok, std::optional<Bytes> bytes) {
            // A success without bytes counts as a failure, since `*bytes` is read below.
            if (!ok || !bytes) {
                Core::CLogMgr::Log(failureLog);
                return;
            }
            const std::string path = Plinth::Paths::PersistentData() + std::string(SHARE_FILE);
            try {
                WriteFileAtomically(path, *bytes);
            } catch (const std::exception& error) {
                // Nothing is shared from a file that holds something else.
                Core::CLogMgr::LogError(error.what());
                return;
            }
            Core::CFileTools::SetFileNoBackup(path);
            share(path);
        }));
}

void ShareMgr::ShareCommonUrlByWeb(std::int32_t channel, const std::string& url, const std::string& title,
                                   const std::string& text, const std::string& thumbUrl) {
    HOTFIX_STATIC(ShareMgr, ShareCommonUrlByWeb, channel, url, title, text, thumbUrl);
    if (!checkInstalled(channel)) {
        Core::CLogMgr::Log("ShareCommonUrlByWeb checkInstalled False");
        return;
    }
    // The texts are captured by value because the caller's references may be gone when the
    // download ends.
    FetchThenShare(
        thumbUrl,
        [channel, url, title, text](std::string saved) { Send(LinkRequest(channel, url, title, text, saved, "")); },
        "ShareCommonUrlByWeb picResult False");
}

void ShareMgr::ShareVideoUrl(std::int32_t channel, const std::string& url, const std::string& title,
                             const std::string& text, const NullableText& thumbPath) {
    HOTFIX_STATIC(ShareMgr, ShareVideoUrl, channel, url, title, text, thumbPath);
    // Returns before anything is recorded, so a refused video share asks for no confirmation,
    // unlike a refused entry share.
    if (!checkInstalled(channel))
        return;
    // A null thumbnail raises in here, before the entry is recorded. A remote one may still be
    // downloading when `ShareOK` is called.
    ShareCommonUrl(channel, url, text, title, thumbPath);
    CurrentEntryForReport = ShareEntry::VIDEO;
    CurrentChannelForReport = channel;
    ShareOK();
}

void ShareMgr::ShareImage(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareImage, channel, imagePath);
    if (checkInstalled(channel))
        Send(ImageRequest(channel, imagePath));
}

void ShareMgr::ShareUrlImage(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareUrlImage, channel, imagePath);
    if (!checkInstalled(channel))
        return;
    FetchThenShare(
        imagePath, [channel](std::string saved) { Send(ImageRequest(channel, std::move(saved))); },
        "ShareUrlImage picResult False");
}

// Token, upload and request follow one another, each started from the callback of the step before.
// The file is read ahead of them all, so a missing one raises to the caller and no token is asked
// for.
void ShareMgr::ShareImage_PC(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareImage_PC, channel, imagePath);
    Bytes bytes = ReadFile(imagePath);
    const std::string fileName = std::filesystem::path(imagePath).filename().string();
    HTTPHelper::RequireToken(fileName, [channel, imagePath, bytes = std::move(bytes)](
                                           std::string token, std::string name, std::string bucketName) {
        Core::CLogMgr::Log("fileName: " + name);
        Core::CLogMgr::Log("bucketName: " + bucketName);
        MainBehaviour().StartRoutine(HTTPHelper::KestorUploadFileDataByByte(
            bytes, bucketName, token, name, [channel, imagePath](bool ok, std::optional<std::string>) {
                if (!ok) {
                    Game::MessageMgr::Inst().ShowMessageByName("SHARE_FAILED", false, true);
                    return;
                }
                // The request carries the local path, not the uploaded name, with "MirraTarn" in
                // it replaced by the configured tag. With a tag of "X", "C:/MirraTarn/a.png" is
                // sent as "C:/X/a.png".
                Send(ImageRequest(channel, ReplaceAll(imagePath, SHARE_NAME, Settings::Text("share.pc_path_tag"))));
            }));
    });
}

// Common path of the entry shares. `ShareOK` takes no arguments, so both statics are set before
// the call; otherwise it would check the previous share's channel.
void ShareMgr::ShareEntryImage(std::int32_t channel, const std::string& imagePath, std::string_view entry) {
    ShareImage(channel, imagePath);
    CurrentEntryForReport = entry;
    CurrentChannelForReport = channel;
    ShareOK();
}

void ShareMgr::ShareScenic(std::int32_t channel, const std::string& imagePath, bool iosfakeShare) {
    HOTFIX_STATIC(ShareMgr, ShareScenic, channel, imagePath, iosfakeShare);
    ShareEntryImage(channel, imagePath, ShareEntry::SCENIC);
}

void ShareMgr::ShareChallenge(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareChallenge, channel, imagePath);
    ShareEntryImage(channel, imagePath, ShareEntry::CHALLENGE);
}

void ShareMgr::ShareCard(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareCard, channel, imagePath);
    ShareEntryImage(channel, imagePath, ShareEntry::CARD);
}

void ShareMgr::ShareNielian(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareNielian, channel, imagePath);
    ShareEntryImage(channel, imagePath, ShareEntry::NIELIAN);
}

void ShareMgr::ShareHJH(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareHJH, channel, imagePath);
    ShareEntryImage(channel, imagePath, ShareEntry::HJH);
}

void ShareMgr::ShareYourStory(std::int32_t channel, const std::string& imagePath) {
    HOTFIX_STATIC(ShareMgr, ShareYourStory, channel, imagePath);
    ShareEntryImage(channel, imagePath, ShareEntry::YOURSTORY);
}

// `shareEntry` is not checked against the `ShareEntry` names; the picture is sent all the same,
// but `GetShareId` gives -1 for one that no group holds.
void ShareMgr::ShareImageWithEntry(std::int32_t channel, const std::string& imagePath, const std::string& shareEntry) {
    HOTFIX_STATIC(ShareMgr, ShareImageWithEntry, channel, imagePath, shareEntry);
    ShareEntryImage(channel, imagePath, shareEntry);
}

// The platform must be installed even for channels that `checkInstalled` lets through without
// their app: a Weibo share without the app is sent but asks for no confirmation.
void ShareMgr::ShareOK() {
    HOTFIX_STATIC(ShareMgr, ShareOK);
    if (!IsPlatformInstalled(GetChannelPlatformName(CurrentChannelForReport)))
        return;
    // Cancels the pending tick before a new one is stored, so shares in quick succession end in
    // one broadcast. With shares at 0 and 1500 ms, the tick due at 2000 is dropped and the other
    // fires at about 3500.
    if (shareTick)
        shareTick();
    shareTick = Core::CTickMgr::Register(
        [] {
            // The entry is read when the tick fires: the last entry share within the delay is the one confirmed.
            const std::int32_t id = GetShareId(CurrentEntryForReport);
            if (id == -1)
                return;
            Data::DesignData::_G->Item("AppSetting_Share")->Item(id)->Item("AwardFreq")->IntValue();
            Core::EventManager::Broadcast(Core::EnumEventType::ShareFinished);
        },
        CONFIRM_DELAY_MS, Core::ETickType::Once);
}

// Scans the rows in table order and each row's "Group" in turn, comparing whole strings with case.
// An entry listed in two rows gives the key of the first; a null root also gives -1.
std::int32_t ShareMgr::GetShareId(const std::string& shareType) {
    HOTFIX_STATIC(ShareMgr, GetShareId, shareType);
    const Ref<Data::BddTable>& root = Data::DesignData::_G;
    if (!root)
        return -1;
    for (const auto rows = root->Item("AppSetting_Share")->GetEnumerator(); rows->MoveNext();) {
        const Ref<Data::BddKeyValue>& row = rows->Current();
        for (const auto group = row->Value->Item("Group")->TblValue()->GetEnumerator(); group->MoveNext();) {
            if (group->Current()->Value->StrValue() == shareType)
                return row->Key->IntKey();
        }
    }
    return -1;
}

// Each round adds one filler character and then, with a chance of 0.4, the next character of
// `oriStr`. With "ab", 3 rounds and chances of 0.2, 0.7 and 0.1, the result is filler, a, filler,
// filler, b: 3 + 2 characters.
std::string ShareMgr::GenWithRandomString(const std::string& oriStr, std::int32_t randomLen) {
    HOTFIX_STATIC(ShareMgr, GenWithRandomString, oriStr, randomLen);
    // Of the 36 letters only the first 35 are drawn: "z" never appears among the filler.
    std::uniform_int_distribution<std::size_t> letter(0, FILLER.size() - 2);
    std::uniform_real_distribution<double> chance(0, 1);
    std::string spread;
    std::size_t index = 0;
    for (std::int32_t i = 0; i < randomLen; ++i) {
        spread += FILLER[letter(Random())];
        if (chance(Random()) < 0.4 && index < oriStr.size())
            spread += oriStr[index++];
    }
    // Adds what the rounds did not place, so no character is lost. With `randomLen` 0 or less the
    // loop is skipped and this gives `oriStr` unchanged.
    spread.append(oriStr, index);
    return spread;
}

} // namespace Quill::Web
