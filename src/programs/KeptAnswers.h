// What an outside program answered that holds as long as the program and
// its version do (the members of the toolkit's classes, as the installed
// binding lists them): kept in a file of the user's cache folder, so that a
// machine asks once per program and version, not once per run or window.
//
// The folder is $XDG_CACHE_HOME/panelsmith, else $HOME/.cache/panelsmith.
// The key names the program, its version and the question; a file holds
// its key on its first line, so a file of another key (or a damaged one)
// is no answer. A file is written beside its place and renamed over it, so
// that two processes asking at once never read half an answer.
#pragma once

#include <optional>
#include <string>

// The answer kept for `key`, or none (never asked, unreadable, damaged,
// larger than 64 MiB).
std::optional<std::string> ReadKeptAnswer(const std::string& key);

// Keeps `answer` for `key`; false where it can't be written (the answer is
// then asked again next time, which is only slower).
bool KeepAnswer(const std::string& key, const std::string& answer);

// The folder the answers are kept in (for tests and messages); empty where
// neither variable names one.
std::string KeptAnswersFolder();
