#pragma once
// The language velmora-inventory speaks: --lang, else the one the
// environment asks for, else English.
#include <optional>
#include <string>

namespace inventory {

enum class Language { English, Russian };

// "ru" or "en", as --lang takes them.
std::optional<Language> LanguageNamed(const std::string& name);

// POSIX: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty decides; Russian when it begins with "ru". value gives a variable's
// value, nullptr where it is not set.
Language LanguageOfLocaleVariables(const char* (*value)(const char* name));

// Windows: Russian when the user's interface language is, by its primary
// language identifier.
Language LanguageOfWindowsLanguageId(unsigned languageId);

// What this system asks for; one file per system.
Language EnvironmentLanguage();

}  // namespace inventory
