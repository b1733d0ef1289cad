// The toolkit's HTML reference as a help book. Debian installs the
// reference as plain HTML pages (package wx3.2-doc); a small book file
// written over those pages gives the help viewer its three sections:
// "Contents", "Classes by category" and "Alphabetical class reference",
// and an index of every class ("wxButton") and member ("wxButton::SetLabel")
// through which the editors' context help finds the word at the caret.
#pragma once

#include <wx/string.h>

#include <vector>

// Where Debian puts the pages.
extern const char* const kDebianReferenceDirectory;

// The three sections and the page each opens.
struct ReferenceSection
{
    const char* name;
    const char* page;
};
extern const ReferenceSection kReferenceSections[3];

// True when htmlDirectory holds the pages of every section.
bool HasReferencePages(const wxString& htmlDirectory);

// One entry of the book's index: a class or "Class::Member" (a function
// that belongs to no class: "::name"), and its page below the reference's
// directory with the member's anchor ("classwx_button.html#ae16...").
struct ReferenceIndexEntry
{
    wxString name;
    wxString page;
};

// The index, read from the search data the reference ships beside its pages
// ("search/classes_*.js", "search/functions_*.js", ...): a few megabytes,
// where the class pages themselves are over a hundred. Classes first, then
// the members; one entry per name (the first overload). Empty when the
// directory has no search data.
std::vector<ReferenceIndexEntry> ReadReferenceIndex(const wxString& htmlDirectory);
// The bytes of files read here so far: the count of the indexing's work.
size_t ReferenceBytesRead();

// Writes "wxdoc.hhp", "wxdoc.hhc" and "wxdoc.hhk" into bookDirectory (made
// when missing), pointing at the pages in htmlDirectory, and a stamp that
// tells PrepareReferenceBook which pages they were made from. Returns the
// book's path, or "" with the reason in error.
wxString WriteReferenceBook(const wxString& htmlDirectory, const wxString& bookDirectory, wxString* error);

// The book in bookDirectory as it stands when it was made from the pages
// in htmlDirectory as they are now (with the help data's binary copy made
// again when it is missing); otherwise written anew.
wxString PrepareReferenceBook(const wxString& htmlDirectory, const wxString& bookDirectory, wxString* error);

// The book as PrepareReferenceBook makes it in bookDirectory; when it
// cannot be made there (bookDirectory is "", or lies below a file), in a
// temporary folder of this process, removed when it ends. "" with the
// reason in error when neither can be made.
wxString PrepareReferenceBookOrTemporary(const wxString& htmlDirectory, const wxString& bookDirectory,
                                         wxString* error);

// The book over the installed reference, in this user's cache directory or
// else a temporary folder (PrepareReferenceBookOrTemporary); "" when the
// reference is not installed or no book can be made.
wxString InstalledReferenceBook(const wxString& appName, wxString* error);

// Where the book is written: "panelsmith/wxDocs" in the user's cache
// directory. Empty when that would be the settings file itself, lie inside
// it or be the directory that holds it: the settings file must stay a
// file that nothing else writes beside or into.
wxString ReferenceBookDirectory(const wxString& cacheDirectory, const wxString& settingsFile);

// The book directory for this user: in the cache directory the system
// names, apart from the settings file of the program called appName.
wxString UserReferenceBookDirectory(const wxString& appName);

// Earlier versions wrote the book into a directory at the settings file's
// path, which then could not be written as a file any more. When that
// path is a directory holding nothing but such a book, the book and the
// directory are removed. True when the path is free (or a file) afterwards.
bool RemoveBookAtSettingsPath(const wxString& settingsFile);
