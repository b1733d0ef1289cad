// Which bases "use base" adds while perl compiles a file. base.pm adds no
// base that the package, or a base named before it in the same list,
// already is by ->isa at that moment: through every package's bases as
// they stand then (UNIVERSAL's among them), not as they stand once the
// file has run. A base so spared is not among the package's bases at the
// end, even where the path that spared it is gone by then ("@ISA = ()" of
// a package between). "use parent" spares none.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

// What a statement does to a package's @ISA, in the order perl does it.
struct PerlBaseChange
{
    std::string package;
    bool set = false;                // the bases replaced (else added to)
    std::vector<std::string> bases;  // the bases known; a set whose list code makes leaves none known
    // use base's: a base that the package (or a base named before it)
    // already is is not added (DecidePerlCompiledBases).
    bool unlessAlready = false;
    // A file that the statement loads for the package ("use base 'Shop::Base'"
    // requires Shop/Base.pm, found wherever the program's @INC says), whose
    // code may set the package's bases anew: none known from there on.
    bool load = false;
    // Bases perhaps added as perl compiles the file: use base's or use
    // parent's list that code makes ("(('Shop::Base') x 1)", "map { ... }
    // ..."), "use if COND, base => ...", "base->import(...)", a push in a
    // BEGIN block or a sub: none of `bases` surely added, but any of them
    // (the names written there) may be.
    bool codeMade = false;
};

// What the file does to bases besides its changes, as the decision of
// use base's lists needs it.
struct PerlBaseFacts
{
    // The packages whose bases may be anything once the file has run.
    const std::unordered_set<std::string>* unknown = nullptr;
    const std::unordered_set<std::string>* changed = nullptr;  // the packages whose bases the file changes
    // The packages whose bases may be anything while perl compiles the file
    // (changed in a BEGIN block or a sub in ways not followed, or given
    // bases from strings not plainly names).
    const std::unordered_set<std::string>* compileOpen = nullptr;
    bool allOpen = false;  // any package may be (an eval's text of "use base" that may run as perl compiles)
    bool ownIsa = false;   // the file defines a method "isa": ->isa may answer anything
};

// Rewrites the use base changes of `compiled` (the changes as perl
// compiles the file, in order) into the bases that surely stand in the
// package's @ISA once the file has run, or whose absence changes nothing
// there: a base is kept where the package surely was no such class at
// that moment; or where, if it was, the packages it went through keep
// their bases to the end (`run` holds the changes after compiling: a set
// or a load there, or a load later as perl compiles, may take them away),
// so that it still is one. A base whose addition can't be known so is
// left out (the package is left undecided through it). The packages the
// file gives no bases are taken to reach only other such packages (the
// toolkit's, modules'), whose bases it doesn't change, and so the bases a
// module's file that a load runs gives its package of the file. Each such
// change ends with unlessAlready cleared.
void DecidePerlCompiledBases(std::vector<PerlBaseChange>* compiled, const std::vector<PerlBaseChange>& run,
                             const PerlBaseFacts& facts);
