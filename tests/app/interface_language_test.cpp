// The interface language: LANG names, the choice against the system
// language, and the translation codes.
#include "app/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include <wx/language.h>

// Table-driven checks of how a LANG value becomes a translation code: the name lookup turns the
// text into a wxLANGUAGE value, the choice weighs that against the system language, and the code
// lookup maps the outcome to a code such as fr. The lookup and the mapping are tested alone, the
// choice together with the mapping. The tests share no state, and a failing row does not stop the
// later ones.
TEST(Language, LangValuesNameLanguagesByTheirExactEnglishName)
{
    struct Case
    {
        const char* value;
        int language;
    };
    const Case cases[] = {
        {"French", wxLANGUAGE_FRENCH},
        {"German", wxLANGUAGE_GERMAN},
        {"Chinese", wxLANGUAGE_CHINESE},
        {"Spanish", wxLANGUAGE_SPANISH},
        {"Polish", wxLANGUAGE_POLISH},
        {"Russian", wxLANGUAGE_RUSSIAN},
        {"English", wxLANGUAGE_ENGLISH},
        // Other case, other words and locale names name nothing.
        {"french", wxLANGUAGE_UNKNOWN},
        {"FRENCH", wxLANGUAGE_UNKNOWN},
        {"French ", wxLANGUAGE_UNKNOWN},
        {"de_DE.UTF-8", wxLANGUAGE_UNKNOWN},
        {"C", wxLANGUAGE_UNKNOWN},
        {"", wxLANGUAGE_UNKNOWN},
        {"Italian", wxLANGUAGE_UNKNOWN},
    };
    // The value goes into the failure message because the source line is the same for each row.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageNamedByLang(c.value), c.language) << c.value;
}

// Runs the choice and the code lookup as one chain. A Singapore system with LANG set to Chinese
// gives zh_CN, since the name selects wxLANGUAGE_CHINESE over the system's zh_TW. A French system
// with LANG set to french gives fr, because the system language stands when the name matches
// nothing.
TEST(Language, ChoiceAndCodeFollowLangOverTheSystemLanguage)
{
    struct Case
    {
        int system;
        const char* lang;
        const char* code;
    };
    const Case cases[] = {
        {wxLANGUAGE_ENGLISH_US, "French", "fr"},
        {wxLANGUAGE_ENGLISH_US, "french", ""},          // no row matches: the system decides
        {wxLANGUAGE_FRENCH, "french", "fr"},
        {wxLANGUAGE_GERMAN, "English", ""},             // English keeps the interface English
        {wxLANGUAGE_FRENCH_CANADIAN, "", "fr"},
        {wxLANGUAGE_CHINESE_SINGAPORE, "", "zh_TW"},
        {wxLANGUAGE_CHINESE_HONGKONG, "", "zh_TW"},
        {wxLANGUAGE_CHINESE_MACAU, "", "zh_TW"},
        {wxLANGUAGE_CHINESE_SINGAPORE, "Chinese", "zh_CN"},
        {wxLANGUAGE_RUSSIAN_UKRAINE, "", ""},
        {wxLANGUAGE_PORTUGUESE, "", ""},
        // A POSIX locale in LANG leaves the system language, which the
        // toolkit has derived from that same locale.
        {wxLANGUAGE_GERMAN_GERMANY, "de_DE.UTF-8", "de"},
        {wxLANGUAGE_UNKNOWN, "", ""},
    };
    for (const Case& c : cases)
    {
        // Just the final code is compared, so a regional variant and its base language pass for
        // the same choice when they share a code.
        int chosen = ChooseInterfaceLanguage(c.system, c.lang);
        EXPECT_EQ(TranslationCodeFor(chosen), wxString(c.code)) << c.system << " LANG=" << c.lang;
    }
}

// Regional variants are listed one by one because wxWidgets gives each its own value. The grouping
// does not follow the names: wxLANGUAGE_RUSSIAN_UKRAINE stands outside the Russian row, and
// Chinese is split, with Singapore, Hong Kong, Macau and Taiwan under zh_TW.
TEST(Language, EveryTranslatedLanguageFamilyHasItsCode)
{
    struct Case
    {
        std::vector<int> languages;
        const char* code;
    };
    const Case cases[] = {
        {{wxLANGUAGE_FRENCH, wxLANGUAGE_FRENCH_BELGIAN, wxLANGUAGE_FRENCH_CANADIAN, wxLANGUAGE_FRENCH_LUXEMBOURG,
          wxLANGUAGE_FRENCH_MONACO, wxLANGUAGE_FRENCH_SWISS, wxLANGUAGE_FRENCH_FRANCE},
         "fr"},
        {{wxLANGUAGE_GERMAN, wxLANGUAGE_GERMAN_AUSTRIAN, wxLANGUAGE_GERMAN_BELGIUM, wxLANGUAGE_GERMAN_LIECHTENSTEIN,
          wxLANGUAGE_GERMAN_LUXEMBOURG, wxLANGUAGE_GERMAN_SWISS, wxLANGUAGE_GERMAN_GERMANY},
         "de"},
        {{wxLANGUAGE_SPANISH,
          wxLANGUAGE_SPANISH_ARGENTINA,
          wxLANGUAGE_SPANISH_BOLIVIA,
          wxLANGUAGE_SPANISH_CHILE,
          wxLANGUAGE_SPANISH_COLOMBIA,
          wxLANGUAGE_SPANISH_COSTA_RICA,
          wxLANGUAGE_SPANISH_DOMINICAN_REPUBLIC,
          wxLANGUAGE_SPANISH_ECUADOR,
          wxLANGUAGE_SPANISH_EL_SALVADOR,
          wxLANGUAGE_SPANISH_GUATEMALA,
          wxLANGUAGE_SPANISH_HONDURAS,
          wxLANGUAGE_SPANISH_MEXICAN,
          wxLANGUAGE_SPANISH_MODERN,
          wxLANGUAGE_SPANISH_NICARAGUA,
          wxLANGUAGE_SPANISH_PANAMA,
          wxLANGUAGE_SPANISH_PARAGUAY,
          wxLANGUAGE_SPANISH_PERU,
          wxLANGUAGE_SPANISH_PUERTO_RICO,
          wxLANGUAGE_SPANISH_URUGUAY,
          wxLANGUAGE_SPANISH_US,
          wxLANGUAGE_SPANISH_VENEZUELA},
         "es"},
        {{wxLANGUAGE_RUSSIAN}, "ru"},
        {{wxLANGUAGE_POLISH}, "pl"},
        {{wxLANGUAGE_CHINESE, wxLANGUAGE_CHINESE_SIMPLIFIED}, "zh_CN"},
        {{wxLANGUAGE_CHINESE_TRADITIONAL, wxLANGUAGE_CHINESE_HONGKONG, wxLANGUAGE_CHINESE_MACAU,
          wxLANGUAGE_CHINESE_SINGAPORE, wxLANGUAGE_CHINESE_TAIWAN},
         "zh_TW"},
        {{wxLANGUAGE_ENGLISH, wxLANGUAGE_ENGLISH_UK, wxLANGUAGE_ITALIAN, wxLANGUAGE_PORTUGUESE,
          wxLANGUAGE_RUSSIAN_UKRAINE, wxLANGUAGE_UKRAINIAN, wxLANGUAGE_DEFAULT, wxLANGUAGE_UNKNOWN},
         ""},
    };
    for (const Case& c : cases)
    {
        for (int language : c.languages)
            EXPECT_EQ(TranslationCodeFor(language), wxString(c.code)) << "language " << language;
    }
}

// The order matters because wxWidgets searches the most recently added catalog first: loaded in
// array order, a string found in both comes from panelsmith.
TEST(Language, CatalogsLoadInOrder)
{
    EXPECT_STREQ(kMessageCatalogs[0], "panelsmith_std");
    EXPECT_STREQ(kMessageCatalogs[1], "panelsmith");
}
