/*
 * Picks the interface language and finds the code of its translation, by searching two constant
 * tables in order. A recognised language name wins over the system's language, and the wxLANGUAGE_
 * value chosen can then be turned into a translation code. English has a name but no translation
 * row, so choosing it gives an empty code.
 */
#include "app/InterfaceLanguage.h"

#include <wx/language.h>

namespace
{

struct LangName
{
    // Compared exactly, case included: "french" does not match "French".
    const char* value;
    int language;
};

// The English row matters although no translation goes with it: without it, "English" would be
// unknown and a German system would keep German.
const LangName kLangNames[] = {
    {"French", wxLANGUAGE_FRENCH},   {"German", wxLANGUAGE_GERMAN}, {"Chinese", wxLANGUAGE_CHINESE},
    {"Spanish", wxLANGUAGE_SPANISH}, {"Polish", wxLANGUAGE_POLISH}, {"Russian", wxLANGUAGE_RUSSIAN},
    {"English", wxLANGUAGE_ENGLISH},
};

// Several languages may share a code, but the first row for a language decides.
struct Translation
{
    int language;
    const char* code;
};

// The languages with a translation. The country forms that the toolkit
// reports for a plain locale such as de_DE count as the language itself.
const Translation kTranslations[] = {
    {wxLANGUAGE_FRENCH, "fr"},
    {wxLANGUAGE_FRENCH_FRANCE, "fr"},
    {wxLANGUAGE_FRENCH_BELGIAN, "fr"},
    {wxLANGUAGE_FRENCH_CANADIAN, "fr"},
    {wxLANGUAGE_FRENCH_LUXEMBOURG, "fr"},
    {wxLANGUAGE_FRENCH_MONACO, "fr"},
    {wxLANGUAGE_FRENCH_SWISS, "fr"},
    {wxLANGUAGE_GERMAN, "de"},
    {wxLANGUAGE_GERMAN_GERMANY, "de"},
    {wxLANGUAGE_GERMAN_AUSTRIAN, "de"},
    {wxLANGUAGE_GERMAN_BELGIUM, "de"},
    {wxLANGUAGE_GERMAN_LIECHTENSTEIN, "de"},
    {wxLANGUAGE_GERMAN_LUXEMBOURG, "de"},
    {wxLANGUAGE_GERMAN_SWISS, "de"},
    {wxLANGUAGE_SPANISH, "es"},  // also Spanish (Modern)
    {wxLANGUAGE_SPANISH_SPAIN, "es"},
    {wxLANGUAGE_SPANISH_ARGENTINA, "es"},
    {wxLANGUAGE_SPANISH_BOLIVIA, "es"},
    {wxLANGUAGE_SPANISH_CHILE, "es"},
    {wxLANGUAGE_SPANISH_COLOMBIA, "es"},
    {wxLANGUAGE_SPANISH_COSTA_RICA, "es"},
    {wxLANGUAGE_SPANISH_DOMINICAN_REPUBLIC, "es"},
    {wxLANGUAGE_SPANISH_ECUADOR, "es"},
    {wxLANGUAGE_SPANISH_EL_SALVADOR, "es"},
    {wxLANGUAGE_SPANISH_GUATEMALA, "es"},
    {wxLANGUAGE_SPANISH_HONDURAS, "es"},
    {wxLANGUAGE_SPANISH_MEXICAN, "es"},
    {wxLANGUAGE_SPANISH_NICARAGUA, "es"},
    {wxLANGUAGE_SPANISH_PANAMA, "es"},
    {wxLANGUAGE_SPANISH_PARAGUAY, "es"},
    {wxLANGUAGE_SPANISH_PERU, "es"},
    {wxLANGUAGE_SPANISH_PUERTO_RICO, "es"},
    {wxLANGUAGE_SPANISH_URUGUAY, "es"},
    {wxLANGUAGE_SPANISH_US, "es"},
    {wxLANGUAGE_SPANISH_VENEZUELA, "es"},
    {wxLANGUAGE_RUSSIAN, "ru"},
    {wxLANGUAGE_RUSSIAN_RUSSIA, "ru"},
    {wxLANGUAGE_POLISH, "pl"},
    {wxLANGUAGE_POLISH_POLAND, "pl"},
    {wxLANGUAGE_CHINESE, "zh_CN"},
    {wxLANGUAGE_CHINESE_SIMPLIFIED, "zh_CN"},
    {wxLANGUAGE_CHINESE_SIMPLIFIED_EXPLICIT, "zh_CN"},
    {wxLANGUAGE_CHINESE_TRADITIONAL, "zh_TW"},  // also Chinese (Taiwan)
    {wxLANGUAGE_CHINESE_TRADITIONAL_EXPLICIT, "zh_TW"},
    {wxLANGUAGE_CHINESE_HONGKONG, "zh_TW"},
    {wxLANGUAGE_CHINESE_MACAU, "zh_TW"},
    {wxLANGUAGE_CHINESE_SINGAPORE, "zh_TW"},
};

}  // namespace

const char* const kMessageCatalogs[2] = {"panelsmith_std", "panelsmith"};

// Gives wxLANGUAGE_UNKNOWN for a name not in the table, which the caller takes as no choice made.
int LanguageNamedByLang(const wxString& langValue)
{
    for (const LangName& entry : kLangNames)
    {
        if (langValue == entry.value)
            return entry.language;
    }
    return wxLANGUAGE_UNKNOWN;
}

// With a Swiss German system, "Polish" gives wxLANGUAGE_POLISH, while an unrecognised name leaves
// wxLANGUAGE_GERMAN_SWISS. The system's value is passed on unchecked, so the result may have no
// translation.
int ChooseInterfaceLanguage(int systemLanguage, const wxString& langValue)
{
    int named = LanguageNamedByLang(langValue);
    return named != wxLANGUAGE_UNKNOWN ? named : systemLanguage;
}

// There is no fallback from a country form to its plain language, so each form needs its own row:
// wxLANGUAGE_GERMAN_AUSTRIAN gives "de" only because it is listed.
wxString TranslationCodeFor(int language)
{
    for (const Translation& entry : kTranslations)
    {
        if (entry.language == language)
            return entry.code;
    }
    return wxString();
}
