#pragma once

namespace dunmerrow::maravane::control::about {

// The About window takes no commands beyond closing itself.
class AboutControllerInterface {
public:
    virtual ~AboutControllerInterface() = default;
};

}  // namespace dunmerrow::maravane::control::about
