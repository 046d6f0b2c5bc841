/*
 * Picks Russian or English from an option's word, POSIX locale variables or a Windows language
 * identifier; the last two fall back to English.
 */
#include "inventory/text/language.h"

namespace inventory {

std::optional<Language> LanguageNamed(const std::string& name) {
    if (name == "ru") return Language::Russian;
    if (name == "en") return Language::English;
    return std::nullopt;
}

Language LanguageOfLocaleVariables(const char* (*value)(const char* name)) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* setting = value(name);
        if (setting == nullptr || *setting == '\0') continue;
        // The first setting decides even when it is neither language: LC_ALL=C gives English
        // though LANG is ru_RU.
        return setting[0] == 'r' && setting[1] == 'u' ? Language::Russian : Language::English;
    }
    return Language::English;
}

Language LanguageOfWindowsLanguageId(unsigned languageId) {
    constexpr unsigned kPrimaryRussian = 0x19;  // LANG_RUSSIAN, whatever the sublanguage
    // The mask drops the sublanguage bits: 0x419 becomes 0x19.
    return (languageId & 0x3FF) == kPrimaryRussian ? Language::Russian : Language::English;
}

}  // namespace inventory
