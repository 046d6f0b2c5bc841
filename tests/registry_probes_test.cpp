/*
 * Checks how the registry's values become the texts for the system, the processor and the computer
 * name. A case lays its values out in a fake registry, ProbeRegistry reads them in one run into a
 * Summary, and the texts are compared. Missing values are left out or replaced by another one. A
 * value of the wrong type stops the probe with an error, and the summary keeps what was written up
 * to then. The count of open keys must be 0 after a good run and after a stopped one.
 */
#include "collect/registry_probes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/cp1251.h"
#include "support/fake_machine.h"

namespace {

using namespace testing_support;

struct Value {
    const char* key;
    const char* name;
    std::string text;
};

struct ProbeCase {
    const char* what;
    std::vector<Value> values;
    std::string system;  // UTF-8
    // Compared without conversion, unlike the system text, so it has to stay plain ASCII.
    std::string processor;
};

class RegistryProbesTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(RegistryProbesTest, BuildsTheSystemAndProcessorTexts) {
    FakeMachine m;
    for (const Value& v : GetParam().values) m.registry.SetString(v.key, v.name, v.text);
    collect::Summary summary;
    ASSERT_TRUE(collect::ProbeRegistry(m.registry, summary).ok());
    EXPECT_EQ(summary.system.Text(), Cp1251(GetParam().system)) << GetParam().what;
    EXPECT_EQ(summary.processor.Text(), GetParam().processor) << GetParam().what;
    EXPECT_EQ(m.registry.OpenKeyCount(), 0);
}

// The system text is product, " версия " and version, and the middle part is there even when both
// others are empty. The key where a product name is found also gives the version: "Windows 95"
// takes 4.0 from its own key, and the 9.9 of the NT key is not used. On the XP layout the 9x key
// exists but has no product name, so both parts come from the NT key.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RegistryProbesTest,
    testing::Values(ProbeCase{"Windows 98: product and version from the 9x key, CPU from the board",
                              {{kWindowsKey, "ProductName", "Microsoft Windows 98"},
                               {kWindowsKey, "VersionNumber", "4.10.1998"},
                               {kRootEnumKey, "CPU", "  Pentium(r) II  "},
                               {kProcessorKey, "VendorIdentifier", "GenuineIntel"},
                               {kProcessorKey, "Identifier", "x86 Family 6 Model 5 Stepping 2"},
                               {kProcessorKey, "MMXIdentifier", "MMX"}},
                              "Microsoft Windows 98 версия 4.10.1998",
                              "Intel Pentium(r) II x86 Family 6 Model 5 Stepping 2 c MMX"},
                    ProbeCase{"Windows XP: the NT key after an empty 9x key",
                              {{kWindowsKey, "ProgramFilesDir", "C:\\Program Files"},
                               {kWindowsNtKey, "ProductName", "Microsoft Windows XP"},
                               {kWindowsNtKey, "CurrentVersion", "5.1"},
                               {kProcessorKey, "VendorIdentifier", "AuthenticAMD"},
                               {kProcessorKey, "ProcessorNameString", "AMD Athlon(tm) XP"},
                               {kProcessorKey, "Identifier", "x86 Family 6 Model 8 Stepping 1"}},
                              "Microsoft Windows XP версия 5.1",
                              "AuthenticAMD AMD Athlon(tm) XP x86 Family 6 Model 8 Stepping 1"},
                    ProbeCase{"no product name anywhere: the NT key's version",
                              {{kWindowsNtKey, "CurrentVersion", "5.0"}},
                              " версия 5.0",
                              ""},
                    ProbeCase{"an empty VersionNumber falls back to CurrentVersion of the same key",
                              {{kWindowsKey, "ProductName", "Windows 95"},
                               {kWindowsKey, "VersionNumber", ""},
                               {kWindowsKey, "CurrentVersion", "4.0"},
                               {kWindowsNtKey, "CurrentVersion", "9.9"}},
                              "Windows 95 версия 4.0",
                              ""},
                    ProbeCase{"nothing at all", {}, " версия ", ""}));

// The parts are joined by a blank, but only when something stands before them, so a name without a
// vendor starts the text. The MMX identifier is joined by " c " under the same rule. Blanks are
// dropped for the test whether the vendor is Intel and from the CPU value, yet kept in other
// vendors and in the name string: "V", the joining blank and a name of two blanks give "V" with
// three blanks after it.
INSTANTIATE_TEST_SUITE_P(
    ProcessorText, RegistryProbesTest,
    testing::Values(ProbeCase{"genuineintel in any case with blanks becomes Intel",
                              {{kProcessorKey, "VendorIdentifier", " genuineintel "}},
                              " версия ",
                              "Intel"},
                    ProbeCase{"other vendors stay as they are",
                              {{kProcessorKey, "VendorIdentifier", " CyrixInstead"}},
                              " версия ",
                              " CyrixInstead"},
                    ProbeCase{"a CPU value of blanks counts as empty; the name keeps its blanks",
                              {{kRootEnumKey, "CPU", "   "}, {kProcessorKey, "ProcessorNameString", "  Celeron  "}},
                              " версия ",
                              "  Celeron  "},
                    ProbeCase{"the CPU value wins over the name string",
                              {{kRootEnumKey, "CPU", "486DX"}, {kProcessorKey, "ProcessorNameString", "ignored"}},
                              " версия ",
                              "486DX"},
                    ProbeCase{"no vendor: the name comes first without a blank",
                              {{kProcessorKey, "ProcessorNameString", "Name"}, {kProcessorKey, "Identifier", "Id"}},
                              " версия ",
                              "Name Id"},
                    ProbeCase{"only an MMX identifier: no separator before it",
                              {{kProcessorKey, "MMXIdentifier", "MMX"}},
                              " версия ",
                              "MMX"},
                    ProbeCase{"a name of blanks only is appended with its blanks",
                              {{kProcessorKey, "VendorIdentifier", "V"}, {kProcessorKey, "ProcessorNameString", "  "}},
                              " версия ",
                              "V   "}));

TEST(RegistryProbes, TheComputerNameIsTakenUntrimmedAndUncut) {
    FakeMachine m;
    // 302 characters with a blank at each end, so that both a cut at 255 and a trim would show.
    const std::string longName = " " + std::string(300, 'N') + " ";
    m.registry.SetString(kComputerNameKey, "ComputerName", longName);
    m.registry.SetString(kWindowsNtKey, "ProductName", std::string(300, 'P'));
    collect::Summary summary;
    ASSERT_TRUE(collect::ProbeRegistry(m.registry, summary).ok());
    EXPECT_EQ(summary.computerName.Text(), longName);
    // The product name is taken whole at 300 characters, unlike the version and the parts of the
    // processor text in the next test.
    EXPECT_EQ(summary.system.Text(), std::string(300, 'P') + Cp1251(" версия "));
}

TEST(RegistryProbes, TheBuffersCutNameAndVersionTo255) {
    FakeMachine m;
    m.registry.SetString(kWindowsNtKey, "CurrentVersion", std::string(300, 'v'));
    m.registry.SetString(kProcessorKey, "ProcessorNameString", std::string(300, 'p'));
    m.registry.SetString(kProcessorKey, "Identifier", std::string(300, 'i'));
    m.registry.SetString(kProcessorKey, "MMXIdentifier", std::string(300, 'm'));
    collect::Summary summary;
    ASSERT_TRUE(collect::ProbeRegistry(m.registry, summary).ok());
    // The cut counts the version alone; " версия " comes on top of its 255 characters.
    EXPECT_EQ(summary.system.Text(), Cp1251(" версия ") + std::string(255, 'v'));
    // Each part is cut by itself, not the text as a whole, which has 255 + 1 + 255 + 3 + 255 = 769
    // characters here.
    EXPECT_EQ(summary.processor.Text(),
              std::string(255, 'p') + " " + std::string(255, 'i') + " c " + std::string(255, 'm'));
}

struct WrongTypeCase {
    const char* key;
    const char* name;
    std::uint32_t type;
    // What the fields hold when the probe stops.
    std::string computerName;
    std::string processor;
};

class RegistryProbesWrongTypeTest : public testing::TestWithParam<WrongTypeCase> {};

TEST_P(RegistryProbesWrongTypeTest, StopsAtTheValueAndKeepsWhatWasWritten) {
    FakeMachine m;
    // Starts from a complete NT machine and then spoils one value, so that the error can come from
    // that value alone.
    m.MakeNt();
    // The data must not be empty: a value of size 0 reads as empty text whatever its type, and the
    // probe would go on.
    m.registry.SetValue(GetParam().key, GetParam().name, GetParam().type, {1, 0, 0, 0});
    collect::Summary summary;
    // Text from before the probe. If it is still there afterwards, the probe stopped before it
    // wrote the processor.
    summary.processor.SetText("earlier");
    const platform::Status probed = collect::ProbeRegistry(m.registry, summary);
    ASSERT_FALSE(probed.ok()) << "no error for " << GetParam().name;
    EXPECT_EQ(probed.error().message, std::string("Invalid data type for '") + GetParam().name + "'");
    EXPECT_EQ(summary.computerName.Text(), GetParam().computerName);
    EXPECT_EQ(summary.processor.Text(), GetParam().processor);
    EXPECT_EQ(m.registry.OpenKeyCount(), 0);
}

// The rows follow the order of the probe. CPU and ComputerName are read before anything is
// written. ProductName and CurrentVersion come after the computer name, but before the processor.
// A wrong Identifier finds only the vendor in the field, so the name string is not added until
// Identifier has been read. A wrong MMXIdentifier finds the whole text except its own part. Moving
// a read or a write in the probe changes these rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryProbesWrongTypeTest,
    testing::Values(WrongTypeCase{kRootEnumKey, "CPU", platform::kRegBinary, "", "earlier"},
                    WrongTypeCase{kComputerNameKey, "ComputerName", platform::kRegDword, "", "earlier"},
                    WrongTypeCase{kWindowsNtKey, "ProductName", platform::kRegBinary, "PC7", "earlier"},
                    WrongTypeCase{kWindowsNtKey, "CurrentVersion", platform::kRegMultiSz, "PC7", "earlier"},
                    WrongTypeCase{kProcessorKey, "Identifier", platform::kRegDword, "PC7", "Intel"},
                    WrongTypeCase{kProcessorKey, "MMXIdentifier", platform::kRegBinary, "PC7",
                                  "Intel       Intel(R) Pentium(R) 4 CPU 2.40GHz x86 Family 15 Model 2 Stepping 7"}));

}  // namespace
