#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dunmerrow::test {

// Whether an X display is named; the test script always provides one.
bool haveDisplay();

// Runs xdotool with the arguments (real X input events); true when it succeeded.
bool xdotool(const std::string& arguments);

// A key held down through xdotool, released again when this goes (also when a test fails
// half-way).
class HeldKey {
public:
    explicit HeldKey(std::string key);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    bool pressed() const { return pressed_; }

private:
    std::string key_;
    bool pressed_;
};

// Polls the condition until it holds or the limit passes; answers whether it held.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// A mapped top-level window with a title, on a connection of its own.
class TestWindow {
public:
    explicit TestWindow(const std::string& title);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    Window id() const { return window_; }
    // Whether the window manager lists _NET_WM_STATE_ABOVE in the window's state.
    bool isAbove() const;

private:
    Display* display_;
    Window window_;
};

// A child process with a pipe to its standard input and one from its standard output.
class ChildProcess {
public:
    // environment: "NAME=value" to set, "NAME" to remove, on top of this process's.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of output, without its end; nothing at end of output.
    std::optional<std::string> readLine();
    std::vector<std::string> readAll();
    void closeInput();
    // Asks the process to end (SIGTERM); wait() then collects it.
    void terminate();
    // Exit status, or 128 + signal.
    int wait();

private:
    int pid_ = -1;
    int exitStatus_ = -1;
    int input_ = -1;
    FILE* output_ = nullptr;
};

}  // namespace dunmerrow::test
