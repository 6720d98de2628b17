#include "base/main_thread.h"

#include <thread>

namespace Quill {
namespace {

const std::thread::id g_MainThread = std::this_thread::get_id();

} // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == g_MainThread;
}

} // namespace Quill
