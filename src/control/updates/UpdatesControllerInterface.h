#pragma once

namespace dunmerrow::maravane::control::updates {

// What the updates window calls back: the Download button. UI thread.
class UpdatesControllerInterface {
public:
    virtual ~UpdatesControllerInterface() = default;

    // Opens the download page in the web browser.
    virtual void openDownload() = 0;
};

}  // namespace dunmerrow::maravane::control::updates
