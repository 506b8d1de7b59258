#pragma once

#include <string>

#include "model/MaravaneModelInterface.h"
#include "model/about/AboutModelInterface.h"

namespace dunmerrow::maravane::model::about {

// The build number and version label of the application's identity record, read at each call.
class AboutModel final : public AboutModelInterface {
public:
    // The model must outlive this object.
    explicit AboutModel(const MaravaneModelInterface& model) : model_(model) {}

    std::string getBuildNumber() const override;
    std::string getVersionLabel() const override;

private:
    const MaravaneModelInterface& model_;
};

}  // namespace dunmerrow::maravane::model::about
