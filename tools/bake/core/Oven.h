#pragma once

#include "tools/bake/core/Fingerprint.h"
#include "tools/bake/core/Source.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Folders {
    std::string sources;
    std::string output; ///< holds nothing but what the last bake made
    std::string cache;  ///< the record of the last bake, and what one job hands to another
    std::string code;   ///< the baker's own sources: a change to a stage redoes that stage only
};

/// Where a running job puts its results.
class Outputs {
public:
    explicit Outputs(const Folders& folders) : folders(folders) {}

    /// Writes an asset, such as "json/logo.json".
    void write(const std::string& path, std::string_view bytes);

    /// Keeps an intermediate result for `Oven::kept`.
    void keep(const std::string& name, std::string_view bytes);

    const std::vector<std::string>& files() const { return written; }

private:
    void store(const std::string& file, std::string_view bytes);

    const Folders& folders;
    std::vector<std::string> written;
};

/// Hands sources to the stages and runs their jobs: in parallel, and only those whose inputs have
/// changed since the last bake.
class Oven {
public:
    using Work = std::function<void(Outputs&)>;

    explicit Oven(Folders folders);

    // Reading; also allowed inside a job.

    Source source(const std::string& path) const;
    /// The files in and under a folder that end in `extension` (".svg"), sorted by path.
    std::vector<Source> sources(const std::string& folder, std::string_view extension) const;
    std::string kept(const std::string& name) const;

    // Planning.

    /// The jobs added from here on depend on the code in this folder of the baker.
    void beginStage(const std::string& codeFolder);
    /// Adds a job under a name of its own. `work` runs later, on any thread, so it captures by
    /// value; it may depend on nothing but `inputs`, and throws `BakeError` on a bad source.
    void add(const std::string& name, const Fingerprint& inputs, Work work);

    // Baking.

    /// Runs the jobs added so far. If some fail, the others' results are kept and the error of the
    /// first is thrown.
    void runJobs();
    /// Runs the remaining jobs and removes the files that no job makes any more.
    /// Returns how many jobs ran in this bake.
    int finish();

private:
    struct Job {
        std::string name;
        std::uint64_t fingerprint;
        Work work;
    };
    struct Result {
        std::uint64_t fingerprint = 0;
        std::vector<std::string> files;
        bool wanted = false;
    };

    std::string recordFile() const;
    void loadRecord();
    void saveRecord() const;
    void removeStaleFiles() const;

    Folders folders;
    Fingerprint stageCode;
    std::vector<Job> pending;
    std::map<std::string, Result> record;
    int jobsRun = 0;
};

} // namespace bake
