#include "base/files.h"
#include "base/settings.h"
#include "device/desktop/desktop.h"
#include "engine/async_operation.h"
#include "engine/graphics/picture.h"
#include "engine/log.h"
#include "engine/paths.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace Quill::Device::Desktop {
namespace {

namespace fs = std::filesystem;

// A picture bigger than this on disc is no portrait.
constexpr std::uintmax_t MAX_PICTURE_BYTES = 32U << 20;
constexpr std::size_t MAX_CHOSEN_PATH = 4096;

bool OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0)
            return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

// Blocks until the user has chosen. The filter keeps to the kinds that the game can read.
PickedPicture RunZenity() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {PickedPicture::Failed, {}};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::string program = "zenity", mode = "--file-selection", filter = "--file-filter=*.png *.jpg *.jpeg";
    char* const arguments[] = {program.data(), mode.data(), filter.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    std::string chosen;
    char buffer[512];
    for (ssize_t got = 0; started && (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        chosen.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(got), MAX_CHOSEN_PATH - chosen.size()));
    close(pipe_ends[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return {PickedPicture::Failed, {}};
    // It answers 1 when the user closes the dialog.
    if (WEXITSTATUS(status) != 0)
        return {PickedPicture::Cancelled, {}};
    while (!chosen.empty() && chosen.back() == '\n')
        chosen.pop_back();
    return {PickedPicture::Chosen, chosen};
}

// Takes the biggest centred square, as the phone's cropping screen does for a portrait.
Plinth::Picture CropToSquare(const Plinth::Picture& picture) {
    const int side = std::min(picture.Width(), picture.Height());
    const int left = (picture.Width() - side) / 2, bottom = (picture.Height() - side) / 2;
    Plinth::Picture square(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            square.Set(x, y, picture.At(left + x, bottom + y));
    return square;
}

// The answer as the activity gives it: the result's name and, on success, "|" and the saved file.
std::string SaveCropped(const PickedPicture& picked, const std::string& fileName) {
    if (picked.result == PickedPicture::Cancelled)
        return "eResult_Cancel";
    if (picked.result != PickedPicture::Chosen)
        return "eResult_Failed";
    try {
        if (fs::file_size(picked.path) > MAX_PICTURE_BYTES)
            throw std::length_error("the chosen picture is too big");
        const Bytes encoded = CropToSquare(Plinth::Picture::Decode(ReadFile(picked.path))).EncodePng();
        // Only the name counts: the picture always goes to the persistent folder.
        const fs::path saved = PathBelow(Plinth::Paths::PersistentData(), fs::path(fileName).filename().string());
        WriteFileAtomically(saved, encoded);
        return "eResult_Success|" + saved.string();
    } catch (const std::exception& error) {
        Plinth::Log::Warning(std::string("the chosen picture could not be saved: ") + error.what());
        return "eResult_Failed";
    }
}

// Set from a pick until it is answered. The answer goes to whichever slot was clicked last, so a second dialog over
// the first would put one slot's picture under another's.
bool s_PickOpen = false;

// Waits for the dialog's thread, then answers in the frame after it is done. The pick that holds the dialog lets the
// next one open when it goes, answered or not.
class PickJob final : public Plinth::Job {
public:
    struct Shared {
        std::mutex lock;
        std::optional<PickedPicture> picked;
    };

    PickJob(std::shared_ptr<Shared> shared, std::string object, std::string method, std::string fileName,
            bool holdsDialog)
        : m_Shared(std::move(shared)),
          m_Object(std::move(object)),
          m_Method(std::move(method)),
          m_FileName(std::move(fileName)),
          m_HoldsDialog(holdsDialog) {}
    ~PickJob() override {
        if (m_HoldsDialog)
            s_PickOpen = false;
    }

private:
    bool Advance() override {
        std::optional<PickedPicture> picked;
        {
            const std::scoped_lock hold(m_Shared->lock);
            picked = m_Shared->picked;
        }
        if (!picked)
            return false;
        if (std::exchange(m_HoldsDialog, false))
            s_PickOpen = false;
        Plinth::JavaClass::Find(Plinth::JavaClass::PLAYER)
            .Call("sendMessage", m_Object, m_Method, SaveCropped(*picked, m_FileName));
        return true;
    }

    std::shared_ptr<Shared> m_Shared;
    std::string m_Object, m_Method, m_FileName;
    bool m_HoldsDialog;
};

void Pick(std::string object, std::string method, std::string fileName) {
    auto shared = std::make_shared<PickJob::Shared>();
    const bool refused = s_PickOpen;
    if (refused) {
        Plinth::Log::Warning("a picture is being picked already; this pick is refused");
        shared->picked = {PickedPicture::Failed, {}};
    } else if (std::string configured = Settings::Text("media.picture_file"); !configured.empty()) {
        shared->picked = {PickedPicture::Chosen, std::move(configured)};
    } else if (!OnPath("zenity")) {
        shared->picked = {PickedPicture::Failed, {}};
    } else {
        // The dialog waits for the user, and the game must go on drawing meanwhile.
        std::thread([shared] {
            PickedPicture picked = RunZenity();
            const std::scoped_lock hold(shared->lock);
            shared->picked = std::move(picked);
        }).detach();
    }
    s_PickOpen = true;
    Plinth::Job::Start<PickJob>(std::move(shared), std::move(object), std::move(method), std::move(fileName), !refused);
}

} // namespace

void DefinePicker(Plinth::JavaObject& activity) {
    activity.Define("SettingAvaterFormMobile", Pick);
}

} // namespace Quill::Device::Desktop
