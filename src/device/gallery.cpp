/*
 * Writes an image below the device's pictures folder, then broadcasts a media scan request for
 * that file so that gallery apps can list it. The public functions only choose the path and the
 * bytes; `Store` does the writing and the announcing.
 */
#include "device/gallery.h"

#include "base/files.h"
#include "device/app_side.h"
#include "device/desktop/desktop.h"

#include <fmt/chrono.h>

namespace Quill::Device::Gallery {
namespace fs = std::filesystem;
namespace {

using JavaRef = Ref<Plinth::JavaObject>;

// The write comes first: the scan names only a path, so the file must be complete when the system
// reads it.
void Store(const fs::path& file, ByteView bytes) {
    WriteFileAtomically(file, bytes);

    Plinth::JavaClass& intents = Device::AppSide::Class("android.content.Intent");
    const JavaRef scan = intents.New(intents.Get<std::string>("ACTION_MEDIA_SCANNER_SCAN_FILE"));
    scan->Call("setData", Device::AppSide::Class("android.net.Uri").Call<JavaRef>("parse", "file://" + file.native()));
    Device::AppSide::Activity()->Call("sendBroadcast", scan);
}

} // namespace

void AddPicture(ByteView png, std::time_t taken) {
    const fs::path album = Device::Desktop::PicturesFolder() / "MirraPhoto";
    const std::string stamp = fmt::format("{:%Y-%m-%d-%H-%M-%S}", fmt::localtime(taken));
    fs::path file = album / (stamp + ".png");
    // The first picture of a second has no number and the next ones count from 2:
    // "2024-05-01-10-00-00.png", then "2024-05-01-10-00-00-2.png".
    for (int number = 2; fs::exists(file); ++number)
        file = album / fmt::format("{}-{}.png", stamp, number);
    Store(file, png);
}

void AddCopyOf(const fs::path& source) {
    Store(Device::Desktop::PicturesFolder() / "Camera" / source.filename(), ReadFile(source));
}

} // namespace Quill::Device::Gallery
