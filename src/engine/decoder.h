#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace Plinth {

// The thread that decodes what assets and pictures are made of, one piece of work after another, so that no frame
// pays for it. Work gets what it reads by value and touches nothing of the main thread's; the main thread takes the
// result from the future once it is ready. Dropping the future does not wait for the work. Without a thread, work
// runs in the call.
class Decoder {
public:
    template <class F>
    static std::future<std::invoke_result_t<F&>> Run(F work) {
        auto job = std::make_shared<std::packaged_task<std::invoke_result_t<F&>()>>(std::move(work));
        auto result = job->get_future();
        Post([job] { (*job)(); });
        return result;
    }

private:
    static void Post(std::function<void()> job);
};

} // namespace Plinth
