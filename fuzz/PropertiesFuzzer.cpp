// The properties reader: any bytes either load or raise the documented errors; a loaded
// table written by store reads back as the same table.
#include <exception>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "lib/util/IllegalArgumentError.h"
#include "lib/util/Properties.h"

using dunmerrow::lib::util::IllegalArgumentError;
using dunmerrow::lib::util::Properties;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dunmerrow::fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Properties properties;
    std::istringstream in{std::string(dunmerrow::fuzz::text(data, size))};
    try {
        properties.load(in);
    } catch (const IllegalArgumentError&) {
        if (!properties.empty()) {
            dunmerrow::fuzz::fail("a rejected text left entries behind");
        }
        return 0;
    }
    std::ostringstream out;
    properties.store(out, "comment");
    Properties again;
    std::istringstream stored(out.str());
    again.load(stored);
    if (again.entries() != properties.entries()) {
        dunmerrow::fuzz::fail("store then load changed the table");
    }
    return 0;
}
