// Rows that hold a bound on the work done at scale (inputs of thousands of
// lines, files or dialogs, the work counted and compared between sizes)
// run in the plain build only. Under the sanitizers they took ten times as
// long and add nothing the sanitizers could find: the code they go through
// is run there by the rows on small inputs and by the fuzz targets.
#pragma once

#include "support/Sanitizers.h"

#include <gtest/gtest.h>

#ifdef PANELSMITH_SANITIZED
#define SKIP_WORK_AT_SCALE_UNDER_SANITIZERS() GTEST_SKIP() << "work at scale: counted in the plain build"
#else
#define SKIP_WORK_AT_SCALE_UNDER_SANITIZERS() static_cast<void>(0)
#endif
