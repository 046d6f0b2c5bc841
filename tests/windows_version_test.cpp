// The system text on the systems inventories meet, from Windows 95 to 11.
#include <gtest/gtest.h>

#include "collect/registry_probes.h"
#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using namespace testing_support;

void Windows10(platform::fake::FakeRegistry& r) {
    r.AddKey(kWindowsKey);
    r.SetString(kWindowsNtKey, "ProductName", "Windows 10 Pro");
    r.SetString(kWindowsNtKey, "CurrentVersion", "6.3");
    r.SetDword(kWindowsNtKey, "CurrentMajorVersionNumber", 10);
    r.SetDword(kWindowsNtKey, "CurrentMinorVersionNumber", 0);
    r.SetString(kWindowsNtKey, "CurrentBuild", "19045");
}

void Windows11(platform::fake::FakeRegistry& r) {
    Windows10(r);
    r.SetString(kWindowsNtKey, "CurrentBuild", "22631");
}

void WindowsServer2022(platform::fake::FakeRegistry& r) {
    Windows10(r);
    r.SetString(kWindowsNtKey, "ProductName", "Windows Server 2022 Standard");
    r.SetString(kWindowsNtKey, "CurrentBuild", "20348");
}

void WindowsXp(platform::fake::FakeRegistry& r) {
    r.AddKey(kWindowsKey);
    r.SetString(kWindowsNtKey, "ProductName", "Microsoft Windows XP");
    r.SetString(kWindowsNtKey, "CurrentVersion", "5.1");
    r.SetString(kWindowsNtKey, "CurrentBuild", "2600");
}

void Windows98(platform::fake::FakeRegistry& r) {
    r.SetString(kWindowsKey, "ProductName", "Microsoft Windows 98");
    r.SetString(kWindowsKey, "VersionNumber", "4.10.2222");
    // Stray NT-style values in the 9x key change nothing.
    r.SetDword(kWindowsKey, "CurrentMajorVersionNumber", 10);
    r.SetDword(kWindowsKey, "CurrentMinorVersionNumber", 0);
    r.SetString(kWindowsKey, "CurrentBuild", "22631");
}

void MajorNumberAsText(platform::fake::FakeRegistry& r) {
    Windows11(r);
    r.SetString(kWindowsNtKey, "CurrentMajorVersionNumber", "10");
}

struct SystemCase {
    const char* what;
    void (*fixture)(platform::fake::FakeRegistry&);
    const char* system;  // UTF-8
};

class SystemTextTest : public testing::TestWithParam<SystemCase> {};

TEST_P(SystemTextTest, NamesTheSystemAndItsRealVersion) {
    FakeMachine m;
    GetParam().fixture(m.registry);
    collect::Summary summary;
    ASSERT_TRUE(collect::ProbeRegistry(m.registry, summary).ok());
    EXPECT_EQ(summary.system.Text(), Cp1251(GetParam().system)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Systems, SystemTextTest,
                         testing::Values(SystemCase{"Windows 10", Windows10, "Windows 10 Pro версия 10.0.19045"},
                                         SystemCase{"Windows 11", Windows11, "Windows 11 Pro версия 10.0.22631"},
                                         SystemCase{"a server keeps its name", WindowsServer2022,
                                                    "Windows Server 2022 Standard версия 10.0.20348"},
                                         SystemCase{"Windows XP", WindowsXp, "Microsoft Windows XP версия 5.1"},
                                         SystemCase{"Windows 98", Windows98, "Microsoft Windows 98 версия 4.10.2222"},
                                         SystemCase{"a major number stored as text keeps CurrentVersion",
                                                    MajorNumberAsText, "Windows 10 Pro версия 6.3"}));

}  // namespace
