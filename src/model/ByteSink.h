// Where a writer's bytes go when they don't collect in memory: a file being
// written (model/AtomicFile.h) takes them a buffer at a time.
#pragma once

#include <cstddef>
#include <string>

class ByteSink
{
public:
    virtual ~ByteSink() = default;
    // False when the bytes could not be taken; the writer then stops.
    virtual bool Put(const char* data, size_t size) = 0;
};

// Collects the bytes in a string.
class StringSink : public ByteSink
{
public:
    bool Put(const char* data, size_t size) override
    {
        bytes.append(data, size);
        return true;
    }

    std::string bytes;
};
