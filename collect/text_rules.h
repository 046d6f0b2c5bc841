#pragma once
// Text helpers shared by the probes: trimming, Latin upper-casing, the
// 255-character buffers.
#include <string>

namespace collect {

// Removes leading and trailing characters whose code is 32 or less.
std::string Trim(const std::string& text);
// Upper-cases the Latin letters a to z only.
std::string UpperLatin(const std::string& text);
// What a 255-character buffer keeps of a text.
std::string Cut255(const std::string& text);

}  // namespace collect
