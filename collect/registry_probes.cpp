#include "collect/registry_probes.h"

#include "collect/registry_accessor.h"
#include "collect/text_rules.h"
#include "collect/windows_version.h"
#include "texts/literals.h"

namespace collect {

namespace {

constexpr char kRootEnumKey[] = "\\Enum\\Root\\*PNP0C01\\0000";
constexpr char kComputerNameKey[] = "\\SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
constexpr char kWindowsKey[] = "\\Software\\Microsoft\\Windows\\CurrentVersion";
constexpr char kWindowsNtKey[] = "\\Software\\Microsoft\\Windows NT\\CurrentVersion";
constexpr char kProcessorKey[] = "\\Hardware\\Description\\System\\CentralProcessor\\0";

// Appends part behind separator, leaving the separator out at the start.
void AppendPart(Field& field, const std::string& separator, const std::string& part) {
    if (part.empty()) return;
    if (!field.Text().empty()) field.Append(separator, TextOrigin::Program);
    field.Append(part, TextOrigin::System);
}

}  // namespace

void ProbeRegistry(platform::Registry& registry, Summary& summary) {
    RegistryAccessor reg(registry);
    // P and V are 255-character buffers: everything stored in them is cut.
    std::string P;
    std::string V;

    // Windows 9x keeps the processor name with the system board.
    reg.Open(kRootEnumKey);
    P = Cut255(Trim(reg.ReadString("CPU")));
    reg.Close();

    reg.Open(kComputerNameKey);
    summary.computerName.SetText(reg.ReadString("ComputerName"));
    reg.Close();

    reg.Open(kWindowsKey);
    summary.system.SetText(reg.ReadString("ProductName"));
    const bool ntKeyIsCurrent = summary.system.Text().empty();
    if (ntKeyIsCurrent) {
        reg.Close();
        reg.Open(kWindowsNtKey);
        summary.system.SetText(reg.ReadString("ProductName"));
    }
    V = Cut255(reg.ReadString("VersionNumber"));
    if (V.empty()) V = Cut255(reg.ReadString("CurrentVersion"));
    if (ntKeyIsCurrent) {
        std::string productName = summary.system.Text();
        ApplyCurrentWindowsVersion(reg, productName, V);
        V = Cut255(V);
        summary.system.SetText(productName);
    }
    summary.system.Append(texts::kVersionJoin, TextOrigin::Program);
    summary.system.Append(V, TextOrigin::System);

    reg.Close();
    reg.Open(kProcessorKey);
    summary.processor.SetText(reg.ReadString("VendorIdentifier"));
    if (Trim(P).empty()) P = Cut255(reg.ReadString("ProcessorNameString"));
    if (Trim(UpperLatin(summary.processor.Text())) == texts::kGenuineIntel) summary.processor.SetText(texts::kIntel, TextOrigin::Program);
    V = Cut255(reg.ReadString("Identifier"));
    AppendPart(summary.processor, " ", P);
    AppendPart(summary.processor, " ", V);
    V = Cut255(reg.ReadString("MMXIdentifier"));
    AppendPart(summary.processor, texts::kMmxJoin, V);
}

}  // namespace collect
