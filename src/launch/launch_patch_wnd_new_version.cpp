// Sending the player to the page of a new client.

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/url.h"
#include "engine/web_request.h"
#include "launch/launch_patch_wnd.h"
#include "patch/server_url.h"
#include "script/hotfix.h"

#include <algorithm>

namespace Quill::Launch {
namespace {

constexpr std::string_view PAGE_FILE = "download_{0}.txt";
// The address comes from a server, and another scheme could start any program that is registered for it.
constexpr std::string_view WEB_AND_STORE_SCHEMES[] = {"https", "http", "market"};

void OpenPage(std::string_view address) {
    if (std::ranges::count(WEB_AND_STORE_SCHEMES, Plinth::SchemeOf(address)) == 0 ||
        !Plinth::Platform::OpenURL(address))
        Plinth::Log::Error("The page of the new version cannot be opened");
}

} // namespace

std::string CLaunchPatchWnd::PUBLIC_NEW_VERSION_URL_TEMPLATE() {
    return Patch::ServerUrlFromSetting("update.server", PAGE_FILE);
}

std::string CLaunchPatchWnd::BACKUP_PUBLIC_NEW_VERSION_URL_TEMPLATE() {
    const std::string backup = Patch::ServerUrlFromSetting("update.backup_server", PAGE_FILE);
    return backup.empty() ? PUBLIC_NEW_VERSION_URL_TEMPLATE() : backup;
}

std::string CLaunchPatchWnd::GetChannelName() {
    HOTFIX_STATIC(CLaunchPatchWnd, GetChannelName);
    return "Velmora";
}

void CLaunchPatchWnd::TryDownLoadNewVersion() {
    HOTFIX(CLaunchPatchWnd, TryDownLoadNewVersion);
    if (m_TryDownLoadCoroutine)
        m_TryDownLoadCoroutine->Stop();
    m_TryDownLoadCoroutine = StartRoutine(TryDownloadNewVersionCoroutine());
}

Routine CLaunchPatchWnd::TryDownloadNewVersionCoroutine() {
    HOTFIX_STATIC_ROUTINE(CLaunchPatchWnd, TryDownloadNewVersionCoroutine);
    const std::string sources[] = {PUBLIC_NEW_VERSION_URL_TEMPLATE(), BACKUP_PUBLIC_NEW_VERSION_URL_TEMPLATE()};
    for (const std::string& source : sources) {
        const Ref<Plinth::WebRequest> request = Plinth::WebRequest::Get(ReplaceAll(source, "{0}", GetChannelName()));
        co_yield request;
        co_yield nullptr;
        // A failed request may still carry a body, such as a page that says what went wrong.
        if (const std::string_view address = Trim(request->Text()); !request->Failed() && !address.empty()) {
            OpenPage(address);
            co_yield nullptr;
            break;
        }
    }
    Quit();
}

} // namespace Quill::Launch
