// The two ways the program writes the outputs of one command, for the tests
// that write files: the window program's Write commands make each output
// whole and then write them together (WriteGeneratedOutputs); a batch run
// streams each into its file as it is made (GenerateAndWriteOutputs). Both
// leave a C++ header alone when its bytes are unchanged.
#pragma once

#include "codegen/FileWriters.h"
#include "model/ResourceDocument.h"

#include <vector>

// The outputs of each Write command of the File menu.
inline std::vector<std::vector<OutputKind>> WriteCommandOutputs()
{
    return {OutputKindsOf(CodeLanguage::Cpp), OutputKindsOf(CodeLanguage::Perl), OutputKindsOf(CodeLanguage::Python),
            OutputKindsOf(CodeLanguage::CSharp), {OutputKind::Xrc}};
}

inline bool WriteAsTheCommandsDo(ResourceDocument& doc, const std::vector<OutputKind>& kinds,
                                 wxString* error = nullptr)
{
    std::vector<GeneratedOutput> outputs;
    for (OutputKind kind : kinds)
        outputs.push_back(GenerateOutput(doc, kind));
    return WriteGeneratedOutputs(outputs, error);
}

inline bool WriteAsABatchRunDoes(ResourceDocument& doc, const std::vector<OutputKind>& kinds,
                                 wxString* error = nullptr)
{
    std::vector<GeneratedOutput> results;
    return GenerateAndWriteOutputs(doc, kinds, nullptr, &results, error);
}

struct OutputWritingWay
{
    const char* name;
    bool (*write)(ResourceDocument&, const std::vector<OutputKind>&, wxString*);
};

inline const OutputWritingWay kOutputWritingWays[] = {
    {"as the Write commands do", &WriteAsTheCommandsDo},
    {"as a batch run does", &WriteAsABatchRunDoes},
};
