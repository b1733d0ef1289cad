// What a C++ class's head and its members' lines say beyond the names the
// structure reader keeps: the bases as written with their template
// arguments ("Persistent<BuyDialog>"), a template's parameters, and
// whether a member function is virtual. The wizards follow a class's bases
// through these to the members it inherits (wizards/CppInheritedMembers.cpp).
#pragma once

#include "reading/text/SourceStructure.h"

#include <wx/string.h>

#include <vector>

struct CppWrittenBase
{
    // As written, without access or "virtual" ("shop::DialogBase").
    wxString name;
    // The template arguments written after it, each as its tokens joined
    // ("BuyDialog", "std::vector<int>"); none for a plain class.
    std::vector<wxString> arguments;
};

// The bases the class's head names, read from `lines`, the lines of the
// file whose reading holds the class.
std::vector<CppWrittenBase> CppClassBasesWritten(const SourceLines& lines, const DeclaredClass& declared);

// The class's template parameters ("T" of "template <class T> class
// Persistent"), read from the "template <...>" that ends on its head's
// line or just above it; none for a class that is no template. *isTemplate
// (when given) says whether a "template" stands there at all.
std::vector<wxString> CppTemplateParameters(const SourceLines& lines, const DeclaredClass& declared,
                                            bool* isTemplate = nullptr);

// Whether the member's line declares it "virtual" (or "override", which
// only a virtual function can be).
bool CppMemberVirtual(const SourceLines& lines, const DeclaredName& member);
