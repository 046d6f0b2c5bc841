#include "collect/registry_probes.h"

#include <string>

#include "collect/registry_accessor.h"
#include "collect/registry_keys.h"
#include "collect/text_rules.h"
#include "collect/windows_version.h"
#include "texts/literals.h"

namespace collect {

// The processor name, the version and the processor's identifiers pass
// through 255-character buffers: whatever is longer is cut.

namespace {

// Appends part behind separator, leaving the separator out at the start.
void AppendPart(Field& field, const std::string& separator, const std::string& part) {
    if (part.empty()) return;
    if (!field.Text().empty()) field.Append(separator, TextOrigin::Program);
    field.Append(part, TextOrigin::System);
}

// The processor name that Windows 9x keeps, trimmed.
platform::Expected<std::string> ReadBoardProcessorName(RegistryAccessor& reg) {
    reg.Open(kRootEnumKey);
    const platform::Expected<std::string> name = reg.ReadString("CPU");
    if (!name.ok()) return name.error();
    reg.Close();
    return Cut255(Trim(name.value()));
}

platform::Status ProbeComputerName(RegistryAccessor& reg, Field& computerName) {
    reg.Open(kComputerNameKey);
    const platform::Expected<std::string> name = reg.ReadString("ComputerName");
    if (!name.ok()) return name.error();
    computerName.SetText(name.value());
    reg.Close();
    return {};
}

// "VersionNumber" of the current key, or its "CurrentVersion" where that is empty.
platform::Expected<std::string> ReadVersion(RegistryAccessor& reg) {
    const platform::Expected<std::string> versionNumber = reg.ReadString("VersionNumber");
    if (!versionNumber.ok()) return versionNumber.error();
    if (!versionNumber.value().empty()) return Cut255(versionNumber.value());
    const platform::Expected<std::string> currentVersion = reg.ReadString("CurrentVersion");
    if (!currentVersion.ok()) return currentVersion.error();
    return Cut255(currentVersion.value());
}

// The product name and its version from the 9x key, or from the NT key where
// the 9x key names no product.
platform::Status ProbeSystemText(RegistryAccessor& reg, Field& system) {
    reg.Open(kWindowsKey);
    const platform::Expected<std::string> productName = reg.ReadString("ProductName");
    if (!productName.ok()) return productName.error();
    system.SetText(productName.value());
    const bool fromNtKey = productName.value().empty();
    if (fromNtKey) {
        reg.Close();
        reg.Open(kWindowsNtKey);
        const platform::Expected<std::string> ntProductName = reg.ReadString("ProductName");
        if (!ntProductName.ok()) return ntProductName.error();
        system.SetText(ntProductName.value());
    }
    const platform::Expected<std::string> storedVersion = ReadVersion(reg);
    if (!storedVersion.ok()) return storedVersion.error();
    std::string version = storedVersion.value();
    if (fromNtKey) {
        std::string currentProductName = system.Text();
        ApplyCurrentWindowsVersion(reg, currentProductName, version);
        version = Cut255(version);
        system.SetText(currentProductName);
    }
    system.Append(texts::kVersionJoin, TextOrigin::Program);
    system.Append(version, TextOrigin::System);
    reg.Close();
    return {};
}

// The vendor, the processor name (Windows 9x's, else NT's), the identifier and
// the MMX identifier. Each part is written as soon as it is read.
platform::Status ProbeProcessorText(RegistryAccessor& reg, std::string processorName, Field& processor) {
    reg.Open(kProcessorKey);
    const platform::Expected<std::string> vendor = reg.ReadString("VendorIdentifier");
    if (!vendor.ok()) return vendor.error();
    processor.SetText(vendor.value());
    if (Trim(processorName).empty()) {
        const platform::Expected<std::string> ntProcessorName = reg.ReadString("ProcessorNameString");
        if (!ntProcessorName.ok()) return ntProcessorName.error();
        processorName = Cut255(ntProcessorName.value());
    }
    if (Trim(UpperLatin(processor.Text())) == texts::kGenuineIntel) {
        processor.SetText(texts::kIntel, TextOrigin::Program);
    }
    const platform::Expected<std::string> identifier = reg.ReadString("Identifier");
    if (!identifier.ok()) return identifier.error();
    AppendPart(processor, " ", processorName);
    AppendPart(processor, " ", Cut255(identifier.value()));
    const platform::Expected<std::string> mmxIdentifier = reg.ReadString("MMXIdentifier");
    if (!mmxIdentifier.ok()) return mmxIdentifier.error();
    AppendPart(processor, texts::kMmxJoin, Cut255(mmxIdentifier.value()));
    return {};
}

}  // namespace

platform::Status ProbeRegistry(platform::Registry& registry, Summary& summary) {
    RegistryAccessor reg(registry);
    // Read before everything else, so that a faulty value there stops the
    // probe before any field is written.
    const platform::Expected<std::string> boardProcessorName = ReadBoardProcessorName(reg);
    if (!boardProcessorName.ok()) return boardProcessorName.error();
    if (platform::Status probed = ProbeComputerName(reg, summary.computerName); !probed.ok()) return probed;
    if (platform::Status probed = ProbeSystemText(reg, summary.system); !probed.ok()) return probed;
    return ProbeProcessorText(reg, boardProcessorName.value(), summary.processor);
}

}  // namespace collect
