#include "devserver/file_server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

namespace {

using namespace Quill::DevServer;

// Made before any thread, so that every thread inherits the mask and only `Wait` sees the signals.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&m_Signals);
        sigaddset(&m_Signals, SIGINT);
        sigaddset(&m_Signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &m_Signals, nullptr);
    }

    void Wait() const {
        int received = 0;
        sigwait(&m_Signals, &received);
    }

private:
    sigset_t m_Signals;
};

} // namespace

int main(int argc, char** argv) try {
    std::string root;
    int filePort = 0;

    CLI::App app("Stands in for the game's servers on the loopback address, and prints where it listens.");
    app.add_option("--files", root, "Serve this folder, such as a published update tree")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--files-port", filePort, "The port for the files; 0 takes a free one")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    const StopSignals stop;
    const FileServer files(root, {.port = filePort});
    fmt::print("files {}\n", files.Url());
    std::fflush(stdout);
    stop.Wait();
} catch (const std::exception& error) {
    fmt::print(stderr, "quill-devserver: {}\n", error.what());
    return 1;
}
