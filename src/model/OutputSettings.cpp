/*
 * Defines the shared output settings with their values at start.
 */
#include "model/OutputSettings.h"

wxString OutputBaseName;
wxString OutputDirectory;
bool OutputTranslatable = false;
bool OutputPythonUnicode = false;
int FirstAutomaticId = 10000;
