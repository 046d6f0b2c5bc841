#pragma once
#include <string>

namespace report {

// The per-computer report of an unattended run: the template's folder, the
// computer name, "_" and the template's file name, cut to 255 characters.
std::string MakeReportPath(const std::string& reportTemplate, const std::string& computerName);

}  // namespace report
