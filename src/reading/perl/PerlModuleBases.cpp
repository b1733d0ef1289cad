/*
 * Reads, on request, what a module and the modules it loads do to packages' bases, and remembers
 * each answer. Of answers from m_read or calls Read, which takes the folders in order and hands
 * the first file's lines to PerlModuleBasesOfLines, with a callback that comes back to Of for a
 * module loaded there. Nested modules thus share one memory, one set of readings under way and one
 * count of files.
 */
#include "reading/perl/PerlModuleBases.h"

#include "reading/perl/PerlTokens.h"
#include "reading/text/RegularFiles.h"
#include "reading/text/SourceDecoding.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// A module's file read at most: as PerlLoads.cpp's.
constexpr size_t kModuleBytesRead = 1 << 20;
// The modules' files read at most for one reader: past them a module may
// change anything.
constexpr size_t kModuleFilesRead = 48;

class ModuleReading : public std::enable_shared_from_this<ModuleReading>
{
public:
    explicit ModuleReading(std::vector<wxString> folders) : m_folders(std::move(folders)) {}

    PerlModuleBases Of(const std::string& module)
    {
        const auto known = m_read.find(module);
        if (known != m_read.end())
            return known->second;
        // When A loads B and B loads A, the inner question about A ends here. This empty answer
        // isn't put in m_read: A's full one is, once its own Read returns.
        if (m_reading.count(module) != 0)
            return PerlModuleBases();
        PerlModuleBases changes = Read(module);
        m_read[module] = changes;
        return changes;
    }

private:
    PerlModuleBases Read(const std::string& module)
    {
        std::string relative = module;
        for (size_t at = relative.find("::"); at != std::string::npos; at = relative.find("::", at))
            relative.replace(at, 2, "/");
        PerlModuleBases changes;
        for (const wxString& folder : m_folders) {
            const wxString found = folder + "/" + wxString::FromUTF8(relative) + ".pm";
            if (!IsRegularFile(found))
                continue;
            // The first found is the one perl loads.
            std::string bytes;
            SourceLines lines;
            // Counted before the attempt, so a file that can't be read uses up a place too; the
            // 49th found isn't opened and may change anything.
            if (++m_files > kModuleFilesRead || !ReadRegularFile(found, kModuleBytesRead, &bytes) ||
                !DecodedSourceLines(std::move(bytes), &lines)) {
                changes.any = true;
                return changes;
            }
            m_reading.insert(module);
            const PerlFileReading file = ReadPerlFile(lines);
            // The callback holds the reader by shared pointer; shared_from_this needs it owned by
            // one, as PerlModuleBasesInFolders makes it.
            const std::shared_ptr<ModuleReading> self = shared_from_this();
            changes = PerlModuleBasesOfLines(lines, file.tokens,
                                             [self](const std::string& loaded) { return self->Of(loaded); });
            m_reading.erase(module);
            return changes;
        }
        return changes;
    }

    std::vector<wxString> m_folders;
    std::map<std::string, PerlModuleBases> m_read;
    std::set<std::string> m_reading;  // the modules whose reading is under way
    size_t m_files = 0;
};

}  // namespace

PerlModuleBasesOf PerlModuleBasesInFolders(std::vector<wxString> folders)
{
    const auto reading = std::make_shared<ModuleReading>(std::move(folders));
    return [reading](const std::string& module) { return reading->Of(module); };
}
