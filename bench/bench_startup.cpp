// The program's start-up as a whole: the real program binary started on the
// offscreen platform until its window has been painted once
// (TILSET_QUIT_AFTER_SHOW), against an empty five-tab window program started
// the same way, in alternating pairs. The figure is the processes' own CPU
// (user + system, from wait4), exec, dynamic loading and shut-down included;
// "ratio" is the program's median over the empty window's median.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int runSeconds = 30; // a start that takes longer has hung (a message box, say)

// The child's environment: the caller's, with the offscreen platform, the quit
// switch and a home of its own, so no settings of the user are read or written.
std::vector<std::string> childEnvironment(const QString& home)
{
    const auto replaced = [](const std::string& entry) {
        const char* const names[] = {"QT_QPA_PLATFORM=", "HOME=", "XDG_", "TILSET_QUIT_AFTER_SHOW="};
        return std::any_of(std::begin(names), std::end(names),
                           [&](const char* name) { return entry.rfind(name, 0) == 0; });
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!replaced(*e))
            env.emplace_back(*e);
    const std::string h = home.toStdString();
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("TILSET_QUIT_AFTER_SHOW=1");
    env.push_back("HOME=" + h);
    env.push_back("XDG_RUNTIME_DIR=" + h);
    return env;
}

// CPU seconds of one run of the program to its end; negative when it failed or hung.
double runOnce(const char* program, const std::vector<std::string>& env)
{
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    for (int waited = 0;; ++waited) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0 || waited >= runSeconds * 1000) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return -1;
        }
        usleep(1000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartupAgainstEmptyWindow(benchmark::State& state)
{
    QTemporaryDir home;
    const std::vector<std::string> env = childEnvironment(home.path());
    // The first start writes the settings file with its defaults; every later one reads it.
    if (runOnce(TILSET_PROGRAM, env) < 0 || runOnce(TILSET_EMPTY_WINDOW, env) < 0) {
        state.SkipWithError("a program did not start and end by itself");
        return;
    }
    std::vector<double> program, empty;
    for (auto _ : state) {
        const double p = runOnce(TILSET_PROGRAM, env);
        const double e = runOnce(TILSET_EMPTY_WINDOW, env);
        if (p < 0 || e < 0) {
            state.SkipWithError("a program did not start and end by itself");
            return;
        }
        program.push_back(p);
        empty.push_back(e);
    }
    const double p = median(program);
    const double e = median(empty);
    state.counters["program_cpu_ms"] = p * 1000;
    state.counters["empty_window_cpu_ms"] = e * 1000;
    state.counters["ratio"] = e > 0 ? p / e : 0;
}

} // namespace

BENCHMARK(BM_StartupAgainstEmptyWindow)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
