#include <gtest/gtest.h>

#include <map>
#include <string>

#include "inventory/text/language.h"

namespace {

using inventory::Language;

// The environment the rule reads, set per case.
std::map<std::string, std::string> environment;

const char* Variable(const char* name) {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

TEST(InventoryLanguage, TheFirstLocaleVariableSetDecides) {
    const struct {
        std::map<std::string, std::string> variables;
        Language language;
    } cases[] = {
        {{}, Language::English},
        {{{"LANG", "ru_RU.UTF-8"}}, Language::Russian},
        {{{"LANG", "ru"}}, Language::Russian},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "C"}}, Language::English},
        {{{"LC_MESSAGES", "ru_RU.KOI8-R"}, {"LANG", "en_US.UTF-8"}}, Language::Russian},
        {{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, Language::English},
        {{{"LC_ALL", "ru_UA.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::Russian},
        // Set but empty counts as not set.
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru_RU.UTF-8"}}, Language::Russian},
        // Neither a Russian-looking word elsewhere nor letter case makes it Russian.
        {{{"LANG", "RU_RU.UTF-8"}}, Language::English},
        {{{"LANG", "en_RU.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "ru"}, {"LC_CTYPE", "ru_RU.UTF-8"}}, Language::English},
        {{{"LANG", "r"}}, Language::English},
    };
    for (const auto& c : cases) {
        environment = c.variables;
        EXPECT_EQ(inventory::LanguageOfLocaleVariables(Variable), c.language)
            << (c.variables.empty() ? "(none)" : c.variables.begin()->first + "=" + c.variables.begin()->second);
    }
    environment.clear();
}

TEST(InventoryLanguage, RussianWhateverTheSublanguageOnWindows) {
    const struct {
        unsigned languageId;
        Language language;
    } cases[] = {
        {0x0419, Language::Russian},  // Russian, Russia
        {0x0819, Language::Russian},  // Russian, Moldova
        {0x0409, Language::English},  // English, United States
        {0x0422, Language::English},  // Ukrainian
        {0x0423, Language::English},  // Belarusian
        {0x0000, Language::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inventory::LanguageOfWindowsLanguageId(c.languageId), c.language) << std::hex << c.languageId;
    }
}

TEST(InventoryLanguage, LangNamesOnlyItsTwoLanguages) {
    EXPECT_EQ(inventory::LanguageNamed("ru"), Language::Russian);
    EXPECT_EQ(inventory::LanguageNamed("en"), Language::English);
    for (const char* other : {"", "RU", "rus", "ru_RU", "de", "english"}) {
        EXPECT_FALSE(inventory::LanguageNamed(other)) << other;
    }
}

}  // namespace
