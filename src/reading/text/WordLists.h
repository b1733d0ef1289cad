// Whether a word of a user's file is one of a few known words: the readers
// ask it of keywords, access labels and quoting operators.
#pragma once

#include <initializer_list>
#include <string_view>

inline bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    for (std::string_view w : words)
        if (word == w)
            return true;
    return false;
}
