#pragma once

#include "control/updates/UpdatesControllerInterface.h"
#include "control/updates/UpdatesViewInterface.h"
#include "model/updates/UpdatesModelInterface.h"

namespace dunmerrow::maravane::control::updates {

// Shows the answer of one update check: the constructor makes the updates window and opens
// it, returning when it has closed. UI thread.
class UpdatesController final : public UpdatesControllerInterface {
public:
    // The visual descriptions of the download page: the action that labels it and the link
    // entry that holds its address.
    static constexpr const char* DOWNLOAD_ACTION_NAME = "UpdatesAction";
    static constexpr const char* DOWNLOAD_LINK_NAME = "DownloadAction.HyperLink";

    // An empty factory or opener raises NullPointerError "viewFactory" or "opener".
    UpdatesController(const model::updates::UpdatesModelInterface& model,
                      const UpdatesViewFactory& viewFactory, HyperLinkOpener opener);

    // Opens the download page through the opener.
    void openDownload() override;

private:
    HyperLinkOpener opener_;
};

}  // namespace dunmerrow::maravane::control::updates
