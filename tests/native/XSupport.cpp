/*
 * Gives native tests a real X display and outside processes, each wrapped so that its destructor
 * undoes what the constructor did: a held key is released, a window is destroyed along with its
 * private connection, and a child gets end of input and is reaped. A test that throws half-way
 * therefore still cleans up. Free functions check for a display, run xdotool and poll a condition.
 */
#include "XSupport.h"

#include <X11/Xatom.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace dunmerrow::test {

bool haveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != 0;
}

bool xdotool(const std::string& arguments) {
    // std::system returns 0 only when the shell command exited with 0, so a missing xdotool also
    // gives false.
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

HeldKey::HeldKey(std::string key) : key_(std::move(key)), pressed_(xdotool("keydown " + key_)) {}

HeldKey::~HeldKey() {
    xdotool("keyup " + key_);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    // The condition gets at least one try even with a zero limit. With 20 ms sleeps between tries,
    // a 100 ms limit allows about six tries.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TestWindow::TestWindow(const std::string& title) : display_(XOpenDisplay(nullptr)), window_(0) {
    if (display_ == nullptr) {
        throw std::runtime_error("no X display");
    }
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 200, 100, 0, 0,
                                  0xFFFFFF);
    // The title is stored as both WM_NAME and the UTF-8 _NET_WM_NAME, so either property shows it.
    XStoreName(display_, window_, title.c_str());
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XMapWindow(display_, window_);
    XSync(display_, False);
}

TestWindow::~TestWindow() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

bool TestWindow::isAbove() const {
    Atom state = XInternAtom(display_, "_NET_WM_STATE", False);
    Atom above = XInternAtom(display_, "_NET_WM_STATE_ABOVE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // LONG_MAX / 4 fetches the whole property. Xlib returns format-32 data as an array of long,
    // which is why the values are read as unsigned long.
    if (XGetWindowProperty(display_, window_, state, 0, LONG_MAX / 4, False, XA_ATOM, &type,
                           &format, &count, &remaining, &data) == Success &&
        data != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            found = found || atoms[i] == above;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment) {
    // Keyed by variable name, each entry holding the whole "NAME=value" text, so a later change
    // replaces or erases the inherited entry.
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text(*entry);
        auto equals = text.find('=');
        variables[text.substr(0, equals)] = text;
    }
    for (const std::string& change : environment) {
        auto equals = change.find('=');
        if (equals == std::string::npos) {
            variables.erase(change);
        } else {
            variables[change.substr(0, equals)] = change;
        }
    }
    std::vector<std::string> envTexts;
    for (auto& [name, text] : variables) {
        envTexts.push_back(text);
    }
    std::vector<char*> envp;
    // envTexts and args are complete before pointers into them are taken, so those pointers stay
    // valid through posix_spawn.
    for (auto& text : envTexts) {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& text : args) {
        argp.push_back(text.data());
    }
    argp.push_back(nullptr);

    int in[2];
    int out[2];
    // O_CLOEXEC keeps the parent's pipe ends out of the child; the dup2 actions give the child
    // flag-free copies on descriptors 0 and 1.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // posix_spawn does no PATH search, so argv's first element must be the executable's path.
    int failed = posix_spawn(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Closing the child's ends here lets each side see end of file once the other side closes its
    // end.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = fdopen(out[0], "r");
    if (failed != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + argv.front());
    }
}

ChildProcess::~ChildProcess() {
    // Input is closed first so a child that reads until end of input can finish, letting wait()
    // return.
    closeInput();
    wait();
    if (output_ != nullptr) {
        fclose(output_);
    }
}

std::optional<std::string> ChildProcess::readLine() {
    char* line = nullptr;
    size_t capacity = 0;
    // getline allocates the buffer, which is freed below whatever it returns. A negative length
    // means end of output or an error.
    ssize_t length = getline(&line, &capacity, output_);
    std::optional<std::string> result;
    if (length >= 0) {
        result = std::string(line, static_cast<size_t>(length));
        if (!result->empty() && result->back() == '\n') {
            result->pop_back();
        }
    }
    free(line);
    return result;
}

std::vector<std::string> ChildProcess::readAll() {
    std::vector<std::string> lines;
    while (auto line = readLine()) {
        lines.push_back(*line);
    }
    return lines;
}

void ChildProcess::closeInput() {
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
}

void ChildProcess::terminate() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
    }
}

int ChildProcess::wait() {
    if (pid_ < 0) {
        return exitStatus_;
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // A child killed by SIGTERM (15) gives 143. Caching the status and clearing pid_ lets later
    // calls return without waiting again.
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitStatus_;
}

}  // namespace dunmerrow::test
