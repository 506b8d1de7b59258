#pragma once

namespace dunmerrow::maravane {

// The program's entry: start-up, the event loop and shutdown. The process always ends with
// exit status 0, also after a start-up failure that the problem report has shown.
class Maravane {
public:
    Maravane() = delete;

    static int main(int argc, char** argv);
};

}  // namespace dunmerrow::maravane
