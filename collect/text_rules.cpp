/*
 * Byte-wise helpers that return a changed copy and take no account of the locale.
 */
#include "collect/text_rules.h"

namespace collect {

namespace {
// Without the cast, a signed char from 128 up would be negative and count as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    // Text that is all blanks leaves begin equal to end, so the result is empty.
    return text.substr(begin, end - begin);
}

std::string UpperLatin(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string Cut255(const std::string& text) { return text.substr(0, 255); }

}  // namespace collect
