// The methods a Perl package has besides those its "sub NAME", glob
// assignments and constants bind (which ReadPerlStructure reads itself):
// those the statements of the file make at run time, as perl then finds
// them by ->can, so that a wizard never writes a sub over one of them.
#pragma once

#include "reading/perl/PerlTokens.h"
#include "reading/text/SourceStructure.h"

#include <string>
#include <unordered_map>
#include <vector>

// Adds to the structure's classes (ReadPerlStructure's reading of the
// same lines and tokens) the methods the file makes for them, each on the
// line of the statement that makes it:
// - Class::Accessor's (and ::Fast's, ::Faster's) "mk_accessors",
//   "mk_ro_accessors" and "mk_wo_accessors" called on the package
//   ("__PACKAGE__->mk_accessors(qw(a b))", "Shop->mk_accessors('a')"):
//   NAME and its alias _NAME_accessor, or get_NAME and set_NAME after
//   "follow_best_practice" (called on the package or on a base the file
//   defines; where it may come after the call, both);
// - Class::Accessor::Lite's "use Class::Accessor::Lite (rw => [...], ro =>
//   [...], wo => [...], new => 1)" and "Class::Accessor::Lite->mk_accessors(
//   ...)" (mk_ro_accessors, mk_wo_accessors, mk_new, mk_new_and_accessors),
//   which make them in the package in effect;
// - the "has" of Moose, Moo and Mouse: the accessor NAME (unless "is =>
//   'bare'", or where the options, read whole, have no "is"), "reader",
//   "writer", "accessor", "predicate", "clearer" and "builder" named,
//   Moo's "_set_NAME" of "is => 'rwp'", "_build_NAME" of "is => 'lazy'",
//   "lazy => 1" and "builder => 1", "has_NAME" of "predicate => 1" and
//   "clear_NAME" of "clearer => 1" ("_hasNAME", "_clearNAME" for a name
//   that starts with "_"), those of Moose's "lazy_build => 1", and the
//   names "handles" lists (an array, or a hash's keys); "has [qw(a b)]"
//   declares each; "has '+NAME'" takes NAME, which a base has; the subs
//   "use Moose" (Mouse, Moo and their roles) puts in the package, until
//   a "no Moose" takes them away (a "has" after it is no attribute);
// - any other method called on the package with a list of literal names
//   ("__PACKAGE__->mk_group_accessors(simple => qw(a b))"), and the names
//   "use MODULE LIST" imports into it: each string's name may be a method,
//   and counts as one;
// - the members of the bases the file defines, which the package inherits:
//   a package of the file named by its "use base", "use parent", "@ISA =",
//   "push @ISA", "extends" or "with", through any number of such steps.
// A known generator given names made at run time ("mk_accessors(@names)",
// "has $name => ...") may make any method: a doubt of the package; a doubt
// of such a base of the file is one of the package too.
void AddPerlMadeMembers(const SourceLines& lines, const std::vector<PerlToken>& tokens, SourceStructure* structure);

// What the statements of a Perl file say of where each of its packages
// gets methods from outside the package (as AddPerlMadeMembers reads
// them): its bases and roles, the modules whose default imports it takes,
// the class sugar it uses, and where a role is applied at run time.
struct PerlPackageLinks
{
    struct Parent
    {
        std::string name;
        bool role = false;  // "with": composed into the package, not inherited
        int line = -1;
    };
    std::vector<Parent> parents;  // in perl's order
    // "use Moose;", "use Mouse;", "use Moo;" (not taken back by "no"):
    // the package inherits the sugar's object class unless it "extends".
    std::string sugar;
    bool extends = false;
    // "use MODULE;" without a list: MODULE's @EXPORT is imported.
    struct Import
    {
        std::string module;
        int line = -1;
    };
    std::vector<Import> imports;
    // The line of a statement that applies a role to the package at run
    // time ("Role::Tiny->apply_roles_to_package(__PACKAGE__, ...)"), or -1.
    int runTimeRoles = -1;
};

// The links of each package the file names, by package name ("main" for
// the top level).
std::unordered_map<std::string, PerlPackageLinks> ReadPerlPackageLinks(const SourceLines& lines,
                                                                       const std::vector<PerlToken>& tokens,
                                                                       const SourceStructure& structure);
