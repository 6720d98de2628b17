/*
 * Stands in for some of the C library's file calls, so that a chosen one fails or ends the
 * process. Arm names a folder, a number and an effect; wrapped calls that touch the folder count
 * down, and the one that reaches zero is struck. The rest go to the real function, except fsync,
 * which just reports success.
 */
#include "file_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <filesystem>

namespace Quill::Testing::FileFaults {
namespace {

struct Plan {
    std::string folder;
    int countdown;
    Effect effect;
};

// Set for the arming thread alone, so Arm must run on the thread that does the file work; calls
// from others are not counted.
thread_local Plan* g_Plan = nullptr;

bool IsDue(const char* path) {
    return g_Plan && g_Plan->effect != Effect::NoSpace && std::string_view(path).starts_with(g_Plan->folder) &&
           --g_Plan->countdown == 0;
}

bool IsFull(int descriptor) {
    std::error_code error;
    // Counts writes only, and by <= 0 rather than == 0: once full, the disc stays full until
    // Disarm.
    return g_Plan && g_Plan->effect == Effect::NoSpace &&
           std::string_view(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).c_str())
               .starts_with(g_Plan->folder) &&
           --g_Plan->countdown <= 0;
}

bool IsDue(int descriptor) {
    std::error_code error;
    return g_Plan && IsDue(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).c_str());
}

int Strike() {
    // Ends at once, without destructors or the flushing of buffered streams.
    if (g_Plan->effect == Effect::EndProcess)
        _exit(ENDED);
    errno = EIO;
    return -1;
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
    return g_Plan && g_Plan->countdown <= 0;
}

// RTLD_NEXT skips the definitions here, which would otherwise call themselves without end.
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
    // A struck write leaves half its bytes behind, 5 of 10, before it fails.
    const bool due = IsDue(descriptor);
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
    return IsDue(path) ? Strike() : REAL(remove)(path);
}

int unlinkat(int folder, const char* name, int flags) noexcept {
    return IsDue(folder) ? Strike() : REAL(unlinkat)(folder, name, flags);
}
}

} // namespace Quill::Testing::FileFaults
