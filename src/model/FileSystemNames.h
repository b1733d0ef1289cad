// File names as the file system gives them. A name is bytes, not always
// UTF-8; the program reads and writes every name through one conversion
// that turns each byte that isn't UTF-8 into a private-use character and
// back, so that whatever a folder holds can be named, looked at and opened
// again, by the readers of the users' files as by the command line.
#pragma once

class wxMBConv;

// UTF-8, with every byte that is not UTF-8 kept as a private-use character
// that converts back to that byte.
wxMBConv& FileSystemNames();
// Makes it the toolkit's file-name conversion. The programs call this first
// (the window system's start keeps the same mapping for UTF-8), and so does
// everything that runs the program's code in their place, the fuzz targets
// among them: the toolkit's own conversion asserts on a name it decoded
// itself.
void UseFileSystemNames();
