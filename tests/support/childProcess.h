// Processes an end-to-end test starts (an X server, the sketch, valgrind),
// bounded waits, and a process's memory as /proc reports it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Calls ok until it returns true or the time is up; ok's last answer.
bool waitFor(const std::function<bool()>& ok, double seconds);
void pause(int milliseconds);

// A process this test started: stopped and reaped when it goes, however the
// test ends. Only this pid is ever signalled.
class Child {
public:
    // argv[0] is the program's path; env holds NAME=value pairs added to the
    // test's environment (DISPLAY among them when display is not empty).
    // output: "" keeps the test's stdout and stderr, otherwise a file that
    // takes both. keepFd stays open in the child. The child dies with the
    // test process.
    Child(const std::vector<std::string>& argv, const std::string& display, const std::vector<std::string>& env,
          int keepFd, const std::string& output);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // SIGTERM, then SIGKILL after 2 s, if it still runs.
    ~Child();

    bool running();
    // True once the process has ended, within the time given.
    bool waitExit(double seconds);
    // SIGKILL and reap, if it still runs.
    void kill();

    pid_t pid = -1;
    int status = 0;  // as waitpid gives it, once reaped
    bool reaped = false;
};

// The whole content of a file (a child's output or log); empty when it
// cannot be read.
std::string fileText(const std::string& path);

// A file a child writes (its output, a tool's log), removed when the test
// is done with it, however the test ends.
struct ScratchFile {
    explicit ScratchFile(std::string path) : path(std::move(path)) {}
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path;
};

// Resident memory of a process in kB: now and at its peak. Both 0 when
// /proc has no such process.
struct ProcessMemory {
    long rssKb = 0;
    long hwmKb = 0;
};
ProcessMemory readMemory(pid_t pid);

// Processor time a process has used so far, user and system, in seconds:
// its own progress, whatever else the machine runs. 0 when /proc has no
// such process.
double cpuSeconds(pid_t pid);
