/*
 * Checks OsDescription's name table and formatting directly with hand-built OSVERSIONINFOEXA
 * records, then compares both library builds' description of the running kernel. makeRecord zeroes
 * a record and fills only the platform, version, suite mask and service-pack text, so each case
 * sets its own build and service-pack numbers. The last test rebuilds the expected text from uname
 * and expects the builds to differ only in their tag, [2000] for Ondrake and [98] for Felspar.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "NativeLibrary.h"
#include "OsDescription.h"

namespace {

// One table row: platform id, major and minor version, suite mask, service-pack text and the name
// expected for them.
struct Record {
    unsigned platform;
    unsigned major;
    unsigned minor;
    unsigned suite;
    const char* servicePack;
    const char* name;
};

OSVERSIONINFOEXA makeRecord(const Record& r) {
    OSVERSIONINFOEXA v;
    // Zeroed first, so the build and service-pack numbers stay 0 unless a case sets them.
    std::memset(&v, 0, sizeof v);
    v.dwOSVersionInfoSize = OSVERSIONINFOEXA_SIZE;
    v.dwPlatformId = r.platform;
    v.dwMajorVersion = r.major;
    v.dwMinorVersion = r.minor;
    v.wSuiteMask = static_cast<WORD>(r.suite);
    std::strcpy(v.szCSDVersion, r.servicePack);
    return v;
}

TEST(OsDescriptionTest, NameTableRows) {
    // Platform 1 rows are chosen by minor version, with the service-pack text telling 98 SE apart.
    // Platform 2 rows use major and minor, and some also use the suite mask. Platforms 0 and 3
    // give Windows Unknown, and the Linux platform id gives Linux.
    const Record rows[] = {
        {1, 4, 0, 0, "", "Windows 95"},
        {1, 7, 0, 0, "", "Windows 95"},  // the 9x rows ignore the major version
        {1, 4, 10, 0, " A ", "Windows 98 SE"},
        {1, 4, 10, 0, " B", "Windows 98 SE"},
        {1, 4, 10, 0, "A", "Windows 98"},  // only the second character counts
        {1, 4, 10, 0, "", "Windows 98"},
        {1, 4, 90, 0, "", "Windows ME"},
        {1, 4, 20, 0, "", "Windows Unknown"},
        {2, 3, 51, 0, "", "Windows NT 3.51"},
        {2, 4, 0, 0, "", "Windows NT 4.0"},
        {2, 5, 0, 0x0080, "", "Windows 2000 Server"},
        {2, 5, 0, 0x0002, "", "Windows 2000 Server"},
        {2, 5, 0, 0x0082, "", "Windows 2000 Professional"},  // whole-mask equality
        {2, 5, 0, 0, "", "Windows 2000 Professional"},
        {2, 5, 1, 0x0200, "", "Windows XP Home"},
        {2, 5, 1, 0x0300, "", "Windows XP Professional"},
        {2, 5, 2, 0, "", "Windows Server 2003"},
        {2, 5, 3, 0, "", "Windows Unknown"},
        {2, 6, 1, 0, "", "Windows Vista"},
        {2, 7, 0, 0, "", "Windows Unknown"},
        {0, 5, 1, 0, "", "Windows Unknown"},
        {3, 5, 1, 0, "", "Windows Unknown"},
        {VER_PLATFORM_LINUX, 6, 1, 0, "", "Linux"},
    };
    for (const Record& row : rows) {
        OSVERSIONINFOEXA v = makeRecord(row);
        // The failure message prints the row's inputs, so the failing row can be found.
        EXPECT_STREQ(row.name, mrvOsName(&v))
            << "platform " << row.platform << " " << row.major << "." << row.minor << " suite "
            << row.suite << " sp '" << row.servicePack << "'";
    }
}

TEST(OsDescriptionTest, FormatsEveryField) {
    struct Case {
        OSVERSIONINFOEXA version;
        const char* tag;
        const char* expected;
    };
    OSVERSIONINFOEXA xp = makeRecord({2, 5, 1, 0x0100, "Service Pack 2", ""});
    xp.dwBuildNumber = 2600;
    xp.wServicePackMajor = 2;
    OSVERSIONINFOEXA basic = xp;  // what the basic record leaves: no suite, no service pack
    basic.wSuiteMask = 0;
    basic.wServicePackMajor = 0;
    OSVERSIONINFOEXA me = makeRecord({1, 4, 90, 0, "", ""});
    // Read as signed 32-bit, 0xC0000BB8 is -1073738824, the number in the ME expectation.
    me.dwBuildNumber = 0xC0000BB8;  // version in the upper half: printed signed
    OSVERSIONINFOEXA unknown = makeRecord({2, 5, 3, 0xFFFF, "", ""});
    unknown.dwBuildNumber = 7;
    unknown.wServicePackMajor = 12;
    unknown.wServicePackMinor = 3;
    // Format: name, major, minor as two digits, build as four, suite mask as four hex digits, then
    // the service-pack major and minor, and the tag in brackets; for example 5, 1 and 2600 give
    // 5.01.2600.
    const Case cases[] = {
        {xp, "2000", "Windows XP Professional 5.01.2600 - 0100(02.00) [2000]"},
        {xp, "98", "Windows XP Professional 5.01.2600 - 0100(02.00) [98]"},
        {basic, "2000", "Windows XP Professional 5.01.2600 - 0000(00.00) [2000]"},
        {me, "98", "Windows ME 4.90.-1073738824 - 0000(00.00) [98]"},
        {unknown, "2000", "Windows Unknown 5.03.0007 - ffff(12.03) [2000]"},
    };
    for (const Case& c : cases) {
        char buffer[MRV_OS_DESCRIPTION_SIZE];
        mrvFormatOsDescription(buffer, sizeof buffer, &c.version, c.tag);
        EXPECT_STREQ(c.expected, buffer);
    }
}

// Both builds describe the running kernel the same way, apart from the final tag.
TEST(OsDescriptionTest, BuildsDescribeTheRunningKernel) {
    utsname system{};
    ASSERT_EQ(0, uname(&system));
    unsigned major = 0;
    unsigned minor = 0;
    unsigned patch = 0;
    // A release such as "6.1.0-generic" reads as 6, 1 and 0, and any field sscanf cannot read
    // stays 0.
    std::sscanf(system.release, "%u.%u.%u", &major, &minor, &patch);
    char numbers[64];
    // Release 6.1.0 gives "Linux 6.01.0000 - 0000(00.00) ", with no suite or service pack, before
    // the tag.
    std::snprintf(numbers, sizeof numbers, "Linux %u.%02u.%04u - 0000(00.00) ", major, minor,
                  patch);
    const std::pair<const char*, const char*> builds[] = {{"Ondrake", "[2000]"},
                                                          {"Felspar", "[98]"}};
    for (const auto& [name, tag] : builds) {
        dunmerrow::test::NativeLibrary library(name);
        EXPECT_EQ(std::string(numbers) + tag, library.getOsVersion()) << name;
    }
}

}  // namespace
