// Child processes of a test: fork and exec with their own environment and
// output, reaping, the text of their output files and the memory figures
// of /proc/<pid>/status.
#include "childProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

bool waitFor(const std::function<bool()>& ok, double seconds) {
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // ok is tried before the deadline is checked, so a condition already true succeeds even
        // with 0 seconds, and ok gets one more try after the time has passed.
        if (ok()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

Child::Child(const std::vector<std::string>& argv, const std::string& display, const std::vector<std::string>& env,
             int keepFd, const std::string& output) {
    std::vector<char*> args;
    // execv takes char* but does not write through it.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Taken before fork so the child can tell whether its parent is still the one that forked it.
    pid_t parent = getpid();
    pid = fork();
    // The parent, and a failed fork (pid -1), return here; only the child goes on.
    if (pid != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Had the parent died before prctl, the death signal would never come; a changed parent pid
    // shows that, and the child ends.
    if (getppid() != parent) _exit(127);
    if (!output.empty()) {
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        // One descriptor serves both stdout and stderr, so their lines interleave in the file.
        dup2(out, 2);
    }
    // Descriptors 3 to 255 inherited from the test are closed, all but keepFd.
    for (int fd = 3; fd < 256; ++fd) {
        if (fd != keepFd) close(fd);
    }
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    // putenv keeps the pointer itself; the child's copy of the string lives until execv replaces
    // the process image.
    for (const std::string& pair : env) putenv(const_cast<char*>(pair.c_str()));
    execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the parent's atexit handlers and stdio buffers
    // that the child inherited.
    _exit(127);
}

Child::~Child() {
    if (!running()) return;
    ::kill(pid, SIGTERM);
    if (!waitExit(2.0)) kill();
}

bool Child::running() {
    if (pid <= 0 || reaped) return false;
    // WNOHANG polls without blocking; status is filled once the child has ended.
    if (waitpid(pid, &status, WNOHANG) == pid) reaped = true;
    return !reaped;
}

bool Child::waitExit(double seconds) {
    return waitFor([this] { return !running(); }, seconds);
}

void Child::kill() {
    if (!running()) return;
    ::kill(pid, SIGKILL);
    // A blocking wait: after SIGKILL the child ends, and reaping it leaves no zombie.
    waitpid(pid, &status, 0);
    reaped = true;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ScratchFile::~ScratchFile() { std::remove(path.c_str()); }

ProcessMemory readMemory(pid_t pid) {
    ProcessMemory memory;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = std::fopen(path, "r");
    if (!f) return memory;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        // atol skips the spaces after the tag and stops at " kB", e.g. "VmRSS:    5120 kB" gives
        // 5120.
        if (std::strncmp(line, "VmRSS:", 6) == 0) memory.rssKb = std::atol(line + 6);
        if (std::strncmp(line, "VmHWM:", 6) == 0) memory.hwmKb = std::atol(line + 6);
    }
    std::fclose(f);
    return memory;
}

double cpuSeconds(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    std::string stat = fileText(path);
    // The fields after the command's name, which may hold spaces, from the
    // state on: user and system time are the 12th and 13th.
    size_t end = stat.rfind(')');
    if (end == std::string::npos) return 0.0;
    // The first field after ')' is the state, so counting from it, user time is field 12 and
    // system time field 13.
    std::istringstream fields(stat.substr(end + 1));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12) user = std::stoull(field);
        if (i == 13) system = std::stoull(field);
    }
    // Clock ticks to seconds: 150 ticks at 100 ticks a second give 1.5.
    return double(user + system) / sysconf(_SC_CLK_TCK);
}
