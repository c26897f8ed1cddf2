// Start-up of the program beside a bare Qt window with the same kinds of controls: each is
// started as a child process many times, in turn, on the same display. Measured per start:
// the time from starting the process until its main window is on screen (the child says so
// on its standard output), and the child's peak memory (ru_maxrss from wait4).
//
// Usage: notakar_startup_bench [runs]   (default 20; run under a display, e.g. xvfb-run)

#include "BenchDriveC.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Start
{
    double milliseconds; // wall clock, start to shown
    double cpuMilliseconds; // the child's user and system time: steadier on a busy machine
    double peakMiB;
};

double milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0;
}

Start startOnce(const char *program)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program), nullptr};

    pid_t child = 0;
    const auto started = std::chrono::steady_clock::now();
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }

    std::string said;
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    while (said.find('\n') == std::string::npos && ::poll(&waiting, 1, 30000) > 0) {
        char buffer[64];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        said.append(buffer, std::size_t(got));
    }
    const auto shown = std::chrono::steady_clock::now();
    ::close(pipeEnds[0]);
    if (said != "shown\n")
        ::kill(child, SIGKILL);

    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (said != "shown\n" || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not report its window shown");
    return {std::chrono::duration<double, std::milli>(shown - started).count(),
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary
{
    double medianMs, minMs, medianCpuMs, medianMiB;
};

Summary summarise(const std::vector<Start> &starts)
{
    std::vector<double> times, cpuTimes, peaks;
    for (const Start &start : starts) {
        times.push_back(start.milliseconds);
        cpuTimes.push_back(start.cpuMilliseconds);
        peaks.push_back(start.peakMiB);
    }
    return {median(times), *std::min_element(times.begin(), times.end()), median(cpuTimes), median(peaks)};
}

// Figures printed with a decimal point, whatever the locale.
std::string fixed(double value, int decimals)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    return std::string(buffer, end);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 20;
    if (argc > 1)
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), runs);

    const BenchDriveC drive; // the program starts on a full pool, the way a student's does
    std::vector<Start> program, bare;
    try {
        // One start of each first, so both find the libraries in the page cache.
        startOnce(NOTAKAR_PROBE);
        startOnce(NOTAKAR_BARE);
        for (int run = 0; run < runs; ++run) {
            program.push_back(startOnce(NOTAKAR_PROBE));
            bare.push_back(startOnce(NOTAKAR_BARE));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    const Summary p = summarise(program), b = summarise(bare);
    std::printf("Start until the main window is shown, %d starts each:\n\n", runs);
    std::printf("| | time to shown, median | fastest | CPU time, median | peak memory, median |\n"
                "|---|---|---|---|---|\n");
    const auto row = [](const char *name, const Summary &s) {
        std::printf("| %s | %s ms | %s ms | %s ms | %s MiB |\n", name, fixed(s.medianMs, 1).c_str(),
                    fixed(s.minMs, 1).c_str(), fixed(s.medianCpuMs, 1).c_str(), fixed(s.medianMiB, 1).c_str());
    };
    row("Notakar", p);
    row("bare Qt window", b);
    std::printf("| Notakar / bare | %s× | %s× | %s× | %s× |\n", fixed(p.medianMs / b.medianMs, 2).c_str(),
                fixed(p.minMs / b.minMs, 2).c_str(), fixed(p.medianCpuMs / b.medianCpuMs, 2).c_str(),
                fixed(p.medianMiB / b.medianMiB, 2).c_str());
    return 0;
}
