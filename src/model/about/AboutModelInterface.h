#pragma once

#include <string>

namespace dunmerrow::maravane::model::about {

// The identity values the About window shows.
class AboutModelInterface {
public:
    virtual ~AboutModelInterface() = default;

    virtual std::string getBuildNumber() const = 0;
    virtual std::string getVersionLabel() const = 0;
};

}  // namespace dunmerrow::maravane::model::about
