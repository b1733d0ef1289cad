// The write commands of the File menu.
#pragma once

struct CommandContext;

// Asks for the output options of the command's language (CmdWriteCpp ...
// CmdWriteXrc) and writes the document's output; nothing for another id.
void RunWriteCommand(CommandContext& c, int id);
