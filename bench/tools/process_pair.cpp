// Times two commands as whole processes, in turn (A B A B ...), so that a drift in the shared
// machine's speed hits both alike. Prints each one's median wall time and peak memory and the
// median of the pair-by-pair ratios A / B.
// Usage: process-pair RUNS A [ARG ...] --vs B [ARG ...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Run {
    double wallMs = 0, peakMiB = 0;
};

bool runOnce(const std::vector<char*>& argv, Run* out) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    out->wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    out->peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS A [ARG ...] --vs B [ARG ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<char*> a, b;
    std::vector<char*>* into = &a;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--vs") == 0) {
            into = &b;
            continue;
        }
        into->push_back(argv[i]);
    }
    if (a.empty() || b.empty()) return 2;
    a.push_back(nullptr);
    b.push_back(nullptr);
    std::vector<double> wallA, wallB, memA, memB, ratio, memRatio;
    Run warm;
    if (!runOnce(a, &warm) || !runOnce(b, &warm)) {
        std::fprintf(stderr, "process-pair: a command failed\n");
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        Run ra, rb;
        if (!runOnce(a, &ra) || !runOnce(b, &rb)) return 1;
        wallA.push_back(ra.wallMs);
        wallB.push_back(rb.wallMs);
        memA.push_back(ra.peakMiB);
        memB.push_back(rb.peakMiB);
        ratio.push_back(ra.wallMs / rb.wallMs);
        memRatio.push_back(ra.peakMiB / rb.peakMiB);
    }
    std::printf("a_wall_ms %.1f\nb_wall_ms %.1f\nwall_ratio %.3f\n", median(wallA), median(wallB),
                median(ratio));
    std::printf("a_peak_MiB %.1f\nb_peak_MiB %.1f\npeak_ratio %.3f\n", median(memA), median(memB),
                median(memRatio));
    return 0;
}
