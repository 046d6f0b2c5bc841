/*
 * Derives the language from the process's environment variables.
 */
#include <cstdlib>

#include "inventory/text/language.h"

namespace inventory {

Language EnvironmentLanguage() {
    // An unset variable comes back as null.
    return LanguageOfLocaleVariables([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace inventory
