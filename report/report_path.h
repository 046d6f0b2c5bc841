#pragma once
#include <string>

namespace report {

// The per-computer report of an unattended run: the template's folder, the
// computer name, "_" and the template's file name, cut to 255 characters.
// In the name, each character that Windows forbids in a file name becomes
// "_", so that a damaged registry can neither move the report out of the
// template's folder nor make the existence test match another file. A file
// name that would name a device (NUL.x_inv.txt, after the cut too) gets a
// "_" in front, and the whole is cut to 255 again.
std::string MakeReportPath(const std::string& reportTemplate, const std::string& computerName);

}  // namespace report
