#include "engine/decoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace Plinth {
namespace {

// It lives as long as the process, so that work posted late never finds it gone.
class DecoderThread {
public:
    static DecoderThread& Inst() {
        static DecoderThread& inst = *new DecoderThread;
        return inst;
    }

    void Post(std::function<void()> job) {
        if (!m_Running)
            return job();
        {
            const std::lock_guard lock(m_Mutex);
            m_Waiting.push_back(std::move(job));
        }
        m_Wake.notify_one();
    }

private:
    DecoderThread() {
        try {
            std::thread([this] { Run(); }).detach();
            m_Running = true;
        } catch (const std::system_error&) {
        }
    }

    [[noreturn]] void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_Mutex);
                m_Wake.wait(lock, [this] { return !m_Waiting.empty(); });
                job = std::move(m_Waiting.front());
                m_Waiting.pop_front();
            }
            // A packaged task keeps its own failure for the future.
            job();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Waiting;
    bool m_Running = false;
};

} // namespace

void Decoder::Post(std::function<void()> job) {
    DecoderThread::Inst().Post(std::move(job));
}

} // namespace Plinth
