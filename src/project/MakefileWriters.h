// The writers of the toolchain table (project/Makefiles.h), one per kind of
// build file that works with wxWidgets 3.2.
#pragma once

#include "project/Makefiles.h"

// GNU make with the toolkit's wx-config script: the Unix (GTK) makefile
// and the Mac OS X one share it, each with its own port options.
void WriteGnuMakefile(MakeText& out, const MakefileProject& project, const MakefileOptions& options);
void WriteMacMakefile(MakeText& out, const MakefileProject& project, const MakefileOptions& options);
// GNU make with MinGW against a wxWidgets tree built with its makefile.gcc.
void WriteMinGWMakefile(MakeText& out, const MakefileProject& project, const MakefileOptions& options);
// A Visual Studio (MSBuild) project that takes the toolkit from its
// wxwidgets.props.
void WriteVisualStudioProject(MakeText& out, const MakefileProject& project, const MakefileOptions& options);
