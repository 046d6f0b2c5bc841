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

platform::Status ProbeRegistry(platform::Registry& registry, Summary& summary) {
    RegistryAccessor reg(registry);
    // Each value read, or the error that ends the probe there.
    std::string value;
    const auto read = [&reg, &value](const char* name) {
        const platform::Expected<std::string> result = reg.ReadString(name);
        value = result.ok() ? result.value() : std::string();
        return result.ok() ? platform::Status() : platform::Status(result.error());
    };
    // P and V are 255-character buffers: everything stored in them is cut.
    std::string P;
    std::string V;

    // Windows 9x keeps the processor name with the system board.
    reg.Open(kRootEnumKey);
    if (platform::Status s = read("CPU"); !s.ok()) return s;
    P = Cut255(Trim(value));
    reg.Close();

    reg.Open(kComputerNameKey);
    if (platform::Status s = read("ComputerName"); !s.ok()) return s;
    summary.computerName.SetText(value);
    reg.Close();

    reg.Open(kWindowsKey);
    if (platform::Status s = read("ProductName"); !s.ok()) return s;
    summary.system.SetText(value);
    const bool productNameFromNtKey = summary.system.Text().empty();
    if (productNameFromNtKey) {
        reg.Close();
        reg.Open(kWindowsNtKey);
        if (platform::Status s = read("ProductName"); !s.ok()) return s;
        summary.system.SetText(value);
    }
    if (platform::Status s = read("VersionNumber"); !s.ok()) return s;
    V = Cut255(value);
    if (V.empty()) {
        if (platform::Status s = read("CurrentVersion"); !s.ok()) return s;
        V = Cut255(value);
    }
    if (productNameFromNtKey) {
        std::string productName = summary.system.Text();
        ApplyCurrentWindowsVersion(reg, productName, V);
        V = Cut255(V);
        summary.system.SetText(productName);
    }
    summary.system.Append(texts::kVersionJoin, TextOrigin::Program);
    summary.system.Append(V, TextOrigin::System);

    reg.Close();
    reg.Open(kProcessorKey);
    if (platform::Status s = read("VendorIdentifier"); !s.ok()) return s;
    summary.processor.SetText(value);
    if (Trim(P).empty()) {
        if (platform::Status s = read("ProcessorNameString"); !s.ok()) return s;
        P = Cut255(value);
    }
    if (Trim(UpperLatin(summary.processor.Text())) == texts::kGenuineIntel)
        summary.processor.SetText(texts::kIntel, TextOrigin::Program);
    if (platform::Status s = read("Identifier"); !s.ok()) return s;
    V = Cut255(value);
    AppendPart(summary.processor, " ", P);
    AppendPart(summary.processor, " ", V);
    if (platform::Status s = read("MMXIdentifier"); !s.ok()) return s;
    V = Cut255(value);
    AppendPart(summary.processor, texts::kMmxJoin, V);
    return {};
}

}  // namespace collect
