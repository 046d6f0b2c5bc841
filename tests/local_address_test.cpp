/*
 * Checks how the host's own address is found and shown, on a fake sockets library that belongs to
 * a FakeMachine. The lookup tests prepare the fake first, start a TPowersock on it, probe into a
 * Summary and read the address text back. The fake also records the names looked up and counts its
 * users, so the calls behind a result can be checked as well as the result.
 */
#include "collect/local_address.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using namespace testing_support;

TEST(LocalAddress, ShowsTheFirstAddressOfTheHostsOwnName) {
    FakeMachine m;
    m.sockets.hosts["pc7"] = {{192, 168, 200, 7}, {10, 0, 0, 1}};
    collect::TPowersock powersock(m.sockets);
    collect::Summary summary;
    collect::ProbeLocalAddress(powersock, summary);
    EXPECT_EQ(summary.ipAddress.Text(), "192.168.200.7");
    EXPECT_EQ(m.sockets.lookedUp, std::vector<std::string>{"pc7"});
}

struct FailureCase {
    const char* what;
    std::function<void(platform::fake::FakeSockets&)> setUp;
};

class LocalAddressFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(LocalAddressFailureTest, ShowsNoTcpIp) {
    FakeMachine m;
    GetParam().setUp(m.sockets);
    collect::TPowersock powersock(m.sockets);
    collect::Summary summary;
    collect::ProbeLocalAddress(powersock, summary);
    EXPECT_EQ(summary.ipAddress.Text(), Cp1251("нет TCP/IP")) << GetParam().what;
}

// In the first case pc7 is not among the hosts at all; in the second it is there with no
// addresses. Both must end at the same text.
INSTANTIATE_TEST_SUITE_P(Cases, LocalAddressFailureTest,
                         testing::Values(FailureCase{"the name does not resolve", [](auto&) {}},
                                         FailureCase{"an empty address list", [](auto& s) { s.hosts["pc7"] = {}; }}));

TEST(LocalAddress, AFailingHostNameLooksUpTheEmptyName) {
    FakeMachine m;
    m.sockets.hostNameWorks = false;
    m.sockets.hosts[""] = {{127, 0, 0, 1}};
    collect::TPowersock powersock(m.sockets);
    collect::Summary summary;
    collect::ProbeLocalAddress(powersock, summary);
    // A host name call that fails does not stop the probe: the lookup still goes ahead, and
    // whatever it finds is shown.
    EXPECT_EQ(m.sockets.lookedUp, std::vector<std::string>{""});
    EXPECT_EQ(summary.ipAddress.Text(), "127.0.0.1");
}

TEST(LocalAddress, HoldsTheSocketsLibraryForItsLifetime) {
    FakeMachine m;
    {
        // The inner block ends the object's life before the last check, which reads the count
        // after the release.
        collect::TPowersock powersock(m.sockets);
        EXPECT_EQ(m.sockets.users, 1);
    }
    EXPECT_EQ(m.sockets.users, 0);
}

TEST(LocalAddress, WithoutASocketsLibraryNoLookupIsMadeAndNothingFails) {
    FakeMachine m;
    m.sockets.libraryInstalled = false;
    m.sockets.hosts["pc7"] = {{192, 168, 200, 7}};
    {
        collect::TPowersock powersock(m.sockets);
        // A library that is not installed still counts as a good start; the status turns into an
        // error only when the library is there and its startup fails.
        EXPECT_TRUE(powersock.Started().ok());
        collect::Summary summary;
        collect::ProbeLocalAddress(powersock, summary);
        EXPECT_EQ(summary.ipAddress.Text(), Cp1251("нет TCP/IP"));
        EXPECT_TRUE(m.sockets.lookedUp.empty());
    }
    EXPECT_EQ(m.sockets.users, 0) << "nothing started, nothing released";
}

TEST(LocalAddress, ALibraryThatCantStartIsAnError) {
    FakeMachine m;
    m.sockets.startupWorks = false;
    {
        collect::TPowersock powersock(m.sockets);
        const platform::Status started = powersock.Started();
        ASSERT_FALSE(started.ok());
        EXPECT_EQ(started.error().message, "Initializaton of windows sockets failed");
    }
    EXPECT_EQ(m.sockets.users, 0);
}

}  // namespace
