#include <windows.h>

#include "inventory/text/language.h"
#include "platform/win32/common/dynamic_calls.h"

namespace inventory {

// Where the interface language can't be asked, the user's locale speaks for it.
Language EnvironmentLanguage() {
    const auto uiLanguage = platform::win32::dynamic_calls::GetUserDefaultUILanguage();
    return LanguageOfWindowsLanguageId(uiLanguage != nullptr ? uiLanguage() : GetUserDefaultLangID());
}

}  // namespace inventory
