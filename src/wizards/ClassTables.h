// What the class adder knows of each base class and each handler, shared
// by the C++ and the script line writers (the class adder's own files
// only).
#pragma once

#include "wizards/ClassChoices.h"

class NameSpeller;

// The extra constructor parameter a base class takes before the position.
enum class ClassParam { None, Title, Value };

struct ClassBaseRow
{
    ClassBase base;
    const char* cppName;      // the toolkit's class; the scripts' names follow from it
    ClassParam param;
    const char* cppStyle;     // the default style of the C++ constructor
    // The same in Python, the toolkit's names as the C++ headers spell them
    // (the class's speller writes them as the file reaches them); null: the
    // one-line constructor head.
    const char* pythonStyle;
};

// The row of a base; Other shares the row of wxWindow but for its name.
const ClassBaseRow& BaseRowOf(ClassBase base);

// What a handler override binds and writes.
struct ClassHandlerRow
{
    ClassOverride override;
    const char* method;      // the method's name (the OK box's is OnOk)
    const char* event;       // the event macro, EVT_...
    const char* stockId;     // the button the event comes from; null: the window itself
    const char* cppEvent;    // the C++ handler's event class
    bool paints;             // the body makes a paint DC instead of skipping the event
};

// The nine handlers in the order of the bindings (and of the C++
// declarations and event-table entries).
const ClassHandlerRow* HandlerBindingOrder(size_t* count);
// The nine handlers in the order of their bodies.
const ClassHandlerRow* HandlerBodyOrder(size_t* count);

// The three virtual methods in their order, with their names.
struct ClassMethodRow
{
    ClassOverride override;
    const char* method;
};
const ClassMethodRow* VirtualMethods(size_t* count);

// The base's name as the language writes it (wxDialog, wx.Dialog, Dialog,
// Wx::Dialog; the typed name for Other).
wxString ClassBaseName(CodeLanguage language, const ClassChoices& choices);

// The comment rule of the C++ class's comment block.
wxString CppClassRule();

// C++: every name as the speller of the file's new-class marker spells it
// (the class as the source's definitions name it); without one, as a
// skeleton does.
SourceLines CppClassHeaderLines(const ClassChoices& choices, NameSpeller& speller);
SourceLines CppClassSourceLines(const ClassChoices& choices, NameSpeller& speller);
SourceLines CppClassHeaderLines(const ClassChoices& choices);
SourceLines CppClassSourceLines(const ClassChoices& choices);
SourceLines ScriptClassLines(MarkerFile file, const ClassChoices& choices);
