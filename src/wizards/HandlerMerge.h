// The event-handler and menu-handler merges: a handler method for one event
// of a control or a menu entry, added to one of the user's classes.
//
// C++: the declaration goes below the class's handler-declarations marker in
// the header, the entry into the class's event table directly before its
// END_EVENT_TABLE line, and an empty body below its handler-implementations
// marker in the source. A script: the binding goes below the class's
// handler-declarations marker (in its constructor), the method below the
// blank line under its handler-implementations marker (directly below the
// marker when code follows it). Every line takes the indentation unit of the
// user's class; in Python it stands at the depth of the body it joins (the
// constructor's, the class's), whatever the marker's column, and names the
// generated module's identifiers as the file imports the module
// (wizards/PythonMerge.h). The newest handler stands nearest the marker; event-table
// entries keep the order they were added in.
#pragma once

#include "items/ControlEvents.h"
#include "wizards/NameSpelling.h"
#include "wizards/WizardMerge.h"

class NameSpeller;

struct HandlerChoices
{
    wxString className;
    // The row of the catalogue the event comes from: its control type, or
    // null for a menu entry.
    const ControlEventRow* row = nullptr;
    const ControlEvent* event = nullptr;
    wxString controlId;  // not used for an event bound without an identifier
    wxString method;
    // The class of the document's generated C# code (GetCSharpClassName).
    wxString csharpClass;
    // Where C# finds the toolkit's stock identifiers: controls "Window.",
    // menu entries "(int)MenuIDs.".
    const char* csharpStock = "Window.";
};

// The choices of the menu-handler wizard: eventType indexes MenuEvents().
HandlerChoices MenuHandlerChoices(const wxString& className, const wxString& menuId, int eventType,
                                  const wxString& method, const wxString& csharpClass);

// The lines that name the handler, as the merges insert them (without the
// indentation the merges add where noted). An empty method stays empty: the
// wizards' previews put "OnUnknown" in first.
// C++: every name as the speller of the line where it goes spells it; the
// overloads without one spell as a skeleton does (the class as the choices
// name it), for the wizards' previews before a file is read.
//   "EVT_BUTTON( ID_OK, MyDialog::OnOk )" (the merge indents it by four)
wxString CppEventTableEntry(const HandlerChoices& choices, NameSpeller& speller);
wxString CppEventTableEntry(const HandlerChoices& choices);
//   "    void OnOk( wxCommandEvent &event );"
wxString CppHandlerDeclaration(const HandlerChoices& choices, NameSpeller& speller);
wxString CppHandlerDeclaration(const HandlerChoices& choices);
//   "void MyDialog::OnOk( wxCommandEvent &event )"
wxString CppHandlerHead(const HandlerChoices& choices, NameSpeller& speller);
wxString CppHandlerHead(const HandlerChoices& choices);
//   "self.Bind(wx.EVT_BUTTON, self.OnOk, id=ID_OK)"; grid events from wx.grid;
// every name as the speller at the binding's place spells it (the object
// the constructor runs on, wx as the file imports it)
wxString PythonBinding(const HandlerChoices& choices, NameSpeller& speller);
//   "    def OnOk(self, event):" and its body, the object as the speller of
// a new member of the class names it
SourceLines PythonHandlerMethod(const wxString& method, NameSpeller& speller);
//   "Wx::Event::EVT_BUTTON( $self, do { no warnings 'once'; $main::ID_OK }, \&OnOk );":
// every name as the speller spells it below the handler declarations (the
// window as the variable the constructor holds it in)
wxString PerlBinding(const HandlerChoices& choices, NameSpeller& speller);
//   {"sub OnOk {", "    my( $this, $event ) = @_;", "    ", "}", ""}: the sub's
// first argument as the speller names it for a new sub
SourceLines PerlHandlerSub(const wxString& method, NameSpeller& speller);
//   "EVT_BUTTON(docPnxClass.ID_OK, new EventListener(OnOk));", each name
// as the speller spells it where the line goes ("dlg.EVT_BUTTON(...,
// new wx.EventListener(dlg.OnOk));" in a static factory of a file without
// "using wx;")
wxString CSharpBinding(const HandlerChoices& choices, NameSpeller& speller);

// C++: the spellers of a handler's three places: the declaration in the
// header (its marker's insertion line), the event table's entry (the table's
// end line) and the body (the implementations marker's line) in the source.
struct CppHandlerSpellers
{
    std::unique_ptr<NameSpeller> declaration;
    std::unique_ptr<NameSpeller> table;
    std::unique_ptr<NameSpeller> body;
};
CppHandlerSpellers MakeCppHandlerSpellers(const MergeTexts& texts, const wxString& className, int declarationLine,
                                          int tableLine, int bodyLine);


// Why the choices cannot make a handler: no class, no event, a method name
// or (for an event bound with one) identifier that is no identifier of the
// generated code. Empty when they can.
wxString HandlerChoicesFault(const HandlerChoices& choices);

// The handler merged into the texts, or the refusal: a fault of the
// choices, a method of that name already in the class, a marker missing,
// twice there, on the last line or out of order, an event table without
// its end.
MergeResult MergeHandler(const MergeTexts& texts, const HandlerChoices& choices);
