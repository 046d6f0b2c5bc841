// A window on a system whose code page is not Russian shows each part of a
// field in the code page it came in: the program's literals in Windows-1251,
// the system's values in the system's own.
#include <gtest/gtest.h>

#include "collect/collection.h"
#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using namespace testing_support;
using collect::TextOrigin;
using collect::TextRun;

}  // namespace

namespace collect {
// GoogleTest finds this overload through the namespace of its argument, so it sits in collect. Hex
// keeps failure messages readable whatever code page the bytes are in.
void PrintTo(const TextRun& run, std::ostream* os) {
    *os << (run.origin == TextOrigin::System ? "system:" : "program:") << testing_support::Hex(run.bytes);
}
}  // namespace collect

namespace {

constexpr auto S = TextOrigin::System;
constexpr auto P = TextOrigin::Program;

TEST(TextOrigin, EachFieldKnowsWhichBytesAreTheProgramsOwn) {
    FakeMachine m;
    m.Make9x();
    // The name is given as raw bytes, and the test wants the same bytes back as one System run.
    m.registry.SetString(kComputerNameKey, "ComputerName", "\xC4\xE5\xEB\xFC\xF2\xE0");
    // With no hosts there is no address to show, so the field holds the program's own text and
    // becomes a single Program run.
    m.sockets.hosts.clear();
    collect::Summary summary;
    collect::TPowersock powersock(m.sockets);
    ASSERT_TRUE(collect::CollectPhase1(m.os, powersock, summary).ok());

    EXPECT_EQ(summary.computerName.Runs(), (std::vector<TextRun>{{"\xC4\xE5\xEB\xFC\xF2\xE0", S}}));
    EXPECT_EQ(summary.system.Runs(),
              (std::vector<TextRun>{{"Microsoft Windows 98", S}, {Cp1251(" версия "), P}, {"4.10.1998", S}}));
    // Six runs, because the origin changes at each piece: even the single space between two system
    // values is the program's and keeps them apart.
    EXPECT_EQ(summary.processor.Runs(), (std::vector<TextRun>{{"Intel ", P},
                                                              {"Pentium(r) II", S},
                                                              {" ", P},
                                                              {"x86 Family 6 Model 5 Stepping 2", S},
                                                              {" c ", P},
                                                              {"MMX", S}}));
    EXPECT_EQ(summary.ipAddress.Runs(), (std::vector<TextRun>{{Cp1251("нет TCP/IP"), P}}));
    EXPECT_EQ(summary.diskUnit.Runs(), (std::vector<TextRun>{{Cp1251("Мб"), P}}));
    EXPECT_EQ(summary.clockCaption.Runs(), (std::vector<TextRun>{{Cp1251("Частота (МГц)"), P}}));
}

// SetText without an origin counts as System, so "ab" and "cd" join into "abcd". The empty Program
// piece leaves no run of its own, "e" opens the second run, and setting an empty text leaves no
// runs at all.
TEST(TextOrigin, RunsJoinNeighboursOfOneOrigin) {
    collect::Field field;
    field.SetText("ab");
    field.Append("cd", S);
    field.Append("", P);
    field.Append("e", P);
    EXPECT_EQ(field.Text(), "abcde");
    EXPECT_EQ(field.Runs(), (std::vector<TextRun>{{"abcd", S}, {"e", P}}));
    field.SetText("");
    EXPECT_TRUE(field.Runs().empty());
}

}  // namespace
