/*
 * Makes file system calls of this process fail, end it or run slowly, by defining open, write,
 * close and others over the C library's own. Arm sets a plan for the calling thread; each wrapper
 * checks it and otherwise passes the call on to the real function. Only paths that start with the
 * plan's folder are touched. Threads that have not armed a plan see none.
 */
#include "file_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

namespace Quill::Testing::FileFaults {
namespace {

struct Plan {
    std::string folder;
    int countdown;
    Effect effect;
};

thread_local Plan* g_Plan = nullptr;

bool Strikes(Effect effect) {
    return g_Plan && g_Plan->effect == effect;
}

std::string PathOf(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

// The folder is tested before the countdown drops, so calls elsewhere do not count. From 3, the
// third matching call strikes; the next takes the count to -1, and later calls pass.
bool IsDue(const char* path) {
    return (Strikes(Effect::Fail) || Strikes(Effect::EndProcess)) &&
           std::string_view(path).starts_with(g_Plan->folder) && --g_Plan->countdown == 0;
}

// Once reached, this stays true, as a full disc does: from 2, the second write and those after it
// fail.
bool IsFull(int descriptor) {
    return Strikes(Effect::NoSpace) && PathOf(descriptor).starts_with(g_Plan->folder) && --g_Plan->countdown <= 0;
}

bool IsDue(int descriptor) {
    return g_Plan && IsDue(PathOf(descriptor).c_str());
}

int Strike() {
    // _exit runs no destructors or exit handlers and flushes no stdio buffers, so the process
    // stops as if cut off.
    if (g_Plan->effect == Effect::EndProcess)
        _exit(ENDED);
    errno = EIO;
    return -1;
}

// Whether a descriptor of this process other than `except` holds the file.
bool IsOpen(const struct stat& file, int except) {
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error)) {
        struct stat held {};
        const int descriptor = std::atoi(it->path().filename().c_str());
        if (descriptor != except && fstat(descriptor, &held) == 0 && held.st_dev == file.st_dev &&
            held.st_ino == file.st_ino)
            return true;
    }
    return false;
}

// What a call that drops this reference to the file would give back, if it is the last one and the fault holds.
std::optional<struct stat> LastReference(const struct stat& file, const std::string& path, int descriptor) {
    // The file's space is freed when both its names and its descriptors are gone. Removing a name
    // therefore needs a link count of 1 and no open descriptor; closing needs a count of 0 and no
    // other descriptor.
    if (!Strikes(Effect::SlowFree) || !S_ISREG(file.st_mode) || !path.starts_with(g_Plan->folder) ||
        file.st_nlink != (descriptor < 0 ? 1U : 0U) || IsOpen(file, descriptor))
        return std::nullopt;
    return file;
}

std::optional<struct stat> FreedByRemoving(int folder, const char* name) {
    struct stat file {};
    if (!Strikes(Effect::SlowFree) || fstatat(folder, name, &file, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    const std::filesystem::path path =
        folder == AT_FDCWD ? std::filesystem::absolute(name) : std::filesystem::path(PathOf(folder)) / name;
    // The prefix test compares text, so "." and ".." are folded away first. No descriptor is -1,
    // so none is left out of the search.
    return LastReference(file, path.lexically_normal(), -1);
}

std::optional<struct stat> FreedByClosing(int descriptor) {
    struct stat file {};
    if (!Strikes(Effect::SlowFree) || fstat(descriptor, &file) != 0)
        return std::nullopt;
    return LastReference(file, PathOf(descriptor), descriptor);
}

// Stands in for the work of the disc, so it is no wait for anything that a test could step instead.
int Free(const std::optional<struct stat>& file, int result) {
    // st_blocks counts units of 512 bytes, so this waits one millisecond per whole mebibyte:
    // 131072 blocks are 64 MiB, or 64 ms.
    if (file && result == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(file->st_blocks * 512 >> 20));
    return result;
}

} // namespace

void Arm(std::string folder, int number, Effect effect) {
    static Plan plan;
    plan = {std::move(folder), number, effect};
    g_Plan = &plan;
}

void Disarm() {
    g_Plan = nullptr;
}

bool HasStruck() {
    // Disarm drops the plan and with it the answer, so ask before disarming.
    return g_Plan && g_Plan->countdown <= 0;
}

// RTLD_NEXT looks past this definition to the next one; calling the plain name would recurse.
#define REAL(function) reinterpret_cast<decltype(&::function)>(dlsym(RTLD_NEXT, #function))

// A program's own definitions hide those of the libraries, from the libraries too.
extern "C" {

int open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const int mode = flags & O_CREAT ? va_arg(rest, int) : 0;
    va_end(rest);
    return IsDue(path) ? Strike() : REAL(open)(path, flags, mode);
}

ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (IsFull(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    const bool due = IsDue(descriptor);
    // A due write still stores its first half, 50 bytes of 100, so the strike leaves a torn file
    // behind.
    const ssize_t written = REAL(write)(descriptor, bytes, due ? count / 2 : count);
    return due ? Strike() : written;
}

// No test outlives the machine, so none needs to wait for the disc.
int fsync(int descriptor) {
    return IsDue(descriptor) ? Strike() : 0;
}

int rename(const char* from, const char* to) noexcept {
    return IsDue(from) ? Strike() : REAL(rename)(from, to);
}

int mkdir(const char* path, mode_t mode) noexcept {
    return IsDue(path) ? Strike() : REAL(mkdir)(path, mode);
}

int remove(const char* path) noexcept {
    if (IsDue(path))
        return Strike();
    // Must be read before the removal, after which the name can no longer be looked up.
    const std::optional<struct stat> freed = FreedByRemoving(AT_FDCWD, path);
    return Free(freed, REAL(remove)(path));
}

int unlink(const char* path) noexcept {
    const std::optional<struct stat> freed = FreedByRemoving(AT_FDCWD, path);
    return Free(freed, REAL(unlink)(path));
}

int unlinkat(int folder, const char* name, int flags) noexcept {
    if (IsDue(folder))
        return Strike();
    const std::optional<struct stat> freed = FreedByRemoving(folder, name);
    return Free(freed, REAL(unlinkat)(folder, name, flags));
}

int close(int descriptor) {
    const std::optional<struct stat> freed = FreedByClosing(descriptor);
    return Free(freed, REAL(close)(descriptor));
}
}

} // namespace Quill::Testing::FileFaults
