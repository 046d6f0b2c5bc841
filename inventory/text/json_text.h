#pragma once
// JSON strings that are safe inside an HTML <script> element: nothing in them
// can end the element, open a comment or reach the parser raw.
#include <string>
#include <string_view>

namespace inventory {

// The text in quotes; quote, backslash, every control character (DEL too),
// "<", ">" and "&" as \u escapes.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace inventory
