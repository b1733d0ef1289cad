// The interface language: the system's language, which the environment
// variable LANG can override with a language's English name, and the code
// of the program's translation for it (empty when the program has none).
#pragma once

#include <wx/string.h>

// The language a LANG value names ("French", "German", "Chinese", "Spanish",
// "Polish", "Russian", "English"; whole value, case-sensitive), or
// wxLANGUAGE_UNKNOWN for any other value (a POSIX locale name included).
int LanguageNamedByLang(const wxString& langValue);

// The system's language unless LANG names one.
int ChooseInterfaceLanguage(int systemLanguage, const wxString& langValue);

// "fr", "de", "es", "ru", "pl", "zh_CN" or "zh_TW" for the languages the
// program is translated into; empty for every other language.
wxString TranslationCodeFor(int language);

// The base names of the program's message catalogs, in loading order.
extern const char* const kMessageCatalogs[2];
