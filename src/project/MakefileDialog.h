// The makefile dialog: which build files to write for the document's C++
// project and with which options. It starts from the options kept in the
// configuration; on OK it asks once before it replaces a file the program
// did not write, writes the chosen files beside the resource file and keeps
// the options. The files themselves come from project/Makefiles.h.
#pragma once

#include "project/Makefiles.h"

#include <wx/dialog.h>

class ResourceDocument;

class MakefileDialog : public wxDialog
{
public:
    MakefileDialog(wxWindow* parent, wxWindowID id, const wxString& title, ResourceDocument* document,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);

    // The create-makefiles command: refuses, with the reason, a document
    // that was never saved or whose names cannot go into a build file;
    // otherwise runs the dialog.
    static void Run(wxWindow* parent, ResourceDocument& document);

    // Loads the kept options.
    bool TransferDataToWindow() override;
    // The project's names, and the files the program did not write.
    bool Validate() override;
    // Writes the chosen files, then keeps the options; false, after saying
    // which file could not be written, keeps the dialog open.
    bool TransferDataFromWindow() override;

    MakefileOptions GetOptions() const;
    void SetOptions(const MakefileOptions& options);
    // Empty program name and sources when the document cannot be used.
    const MakefileProject& GetProject() const { return m_project; }

private:
    ResourceDocument* m_document;
    MakefileProject m_project;
};
