// What the update model makes of a response body, without the request: the body read as a
// properties text (a malformed escape counts as a failed request), then every getter.
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/Properties.h"
#include "model/updates/UpdateAnswer.h"

using dunmerrow::lib::util::IllegalArgumentError;
using dunmerrow::lib::util::Properties;
using dunmerrow::maravane::model::updates::UpdateAnswer;
namespace fuzz = dunmerrow::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Properties properties;
    std::istringstream in{std::string(fuzz::text(data, size))};
    try {
        properties.load(in);
    } catch (const IllegalArgumentError&) {
        properties = Properties();
    }
    const UpdateAnswer answer(properties);
    const bool error = answer.getErrorOccured();
    if (!answer.getErrorText().empty() && !error) {
        fuzz::fail("an error text without an error");
    }
    if (answer.getResponseText().empty() && !properties.getProperty("responseText") && !error) {
        fuzz::fail("no response text without an error");
    }
    if (answer.getUpdateAvailable() && properties.getProperty("updateAvailable") != "true") {
        fuzz::fail("an update available without \"true\"");
    }
    answer.getCurrentVersion();
    answer.getReleaseNotesUrl();
    return 0;
}
