/*
 * Plans jobs, skips those whose fingerprint and files still match the last bake, and runs the rest
 * on several threads. A stage starts with beginStage, whose hash of the code goes into the
 * fingerprint of the jobs added after it. The record maps job names to fingerprints and files: the
 * constructor loads it, add consults it, and runJobs saves it before and after the jobs run.
 * finish comes last, as it forgets the jobs not added in this bake and deletes the files that no
 * remaining job claims.
 */
#include "tools/bake/core/Oven.h"

#include "tools/bake/core/Statement.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

namespace bake {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file, const std::string& place) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        throw BakeError(place, error.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw BakeError(place, "cannot be read");
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw BakeError(file, "cannot be written");
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // A folder is walked in no fixed order, while beginStage hashes the files in sequence and
    // needs the same one each time.
    std::ranges::sort(files);
    return files;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& step) {
    // Declared before the workers so that it outlives them: the threads are joined when `workers`
    // is destroyed, which is also why the function returns only after the last step. A step must
    // not throw, since an exception that leaves a thread ends the program.
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(count, cores))
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++)
                step(index);
        });
}

} // namespace

void Outputs::write(const std::string& path, std::string_view bytes) {
    store(fs::path(folders.output) / path, bytes);
}

void Outputs::keep(const std::string& name, std::string_view bytes) {
    store(fs::path(folders.cache) / name, bytes);
}

void Outputs::store(const std::string& file, std::string_view bytes) {
    writeFile(file, bytes);
    // runJobs copies this list into the record, and removeStaleFiles would delete a file missing
    // from it.
    written.push_back(file);
}

Oven::Oven(Folders given) : folders(std::move(given)) {
    if (!fs::is_directory(folders.sources))
        throw BakeError(folders.sources, "is not a folder");
    // Made absolute so that the names in the record match those removeStaleFiles finds on the
    // disk.
    folders.output = fs::absolute(folders.output);
    folders.cache = fs::absolute(folders.cache);
    // Whatever the bake has not made is deleted from the output.
    if (fs::exists(folders.output) && fs::equivalent(folders.output, folders.sources))
        throw BakeError(folders.sources, "cannot be baked into itself");
    loadRecord();
}

Source Oven::source(const std::string& path) const {
    return {path, readFile(fs::path(folders.sources) / path, path)};
}

std::vector<Source> Oven::sources(const std::string& folder, std::string_view extension) const {
    std::vector<Source> found;
    for (const fs::path& file : filesUnder(fs::path(folders.sources) / folder))
        if (file.extension() == extension)
            found.push_back(source(file.lexically_relative(folders.sources)));
    return found;
}

std::string Oven::kept(const std::string& name) const {
    const fs::path file = fs::path(folders.cache) / name;
    return readFile(file, file);
}

void Oven::beginStage(const std::string& codeFolder) {
    // The record names files in full, so it says nothing of a copy of the build folder.
    stageCode = Fingerprint(folders.output);
    for (const std::string& folder : {std::string("core"), codeFolder})
        for (const fs::path& file : filesUnder(fs::path(folders.code) / folder))
            stageCode.add(readFile(file, file));
}

void Oven::add(const std::string& name, const Fingerprint& inputs, Work work) {
    // Makes an entry if the job is new. Entries loaded from the record start out not wanted, so
    // `wanted` being set means that this bake has already added the name.
    Result& result = record[name];
    if (std::exchange(result.wanted, true))
        throw BakeError(name, "is defined twice");

    const std::uint64_t fingerprint = Fingerprint(stageCode, inputs).value();
    const auto exists = [](const std::string& file) { return fs::exists(file); };
    // A missing file is reason enough to run the job again, even when its inputs are the same.
    if (result.fingerprint == fingerprint && std::ranges::all_of(result.files, exists))
        return;
    // Zero marks the job as unfinished in the saved record, so a job that fails runs again in the
    // next bake.
    result.fingerprint = 0;
    pending.push_back({name, fingerprint, std::move(work)});
}

void Oven::runJobs() {
    const std::vector<Job> jobs = std::exchange(pending, {});
    if (jobs.empty())
        return;
    // An interrupted bake must not take half-written files for finished ones.
    saveRecord();

    std::vector<std::exception_ptr> errors(jobs.size());
    inParallel(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        try {
            Outputs outputs(folders);
            job.work(outputs);
            // The map gains and loses no entries while jobs run, and job names are unique, so the
            // threads write to separate results without a lock.
            record.at(job.name) = {job.fingerprint, outputs.files(), true};
        } catch (const BakeError&) {
            errors[index] = std::current_exception();
        } catch (const std::exception& error) {
            errors[index] = std::make_exception_ptr(BakeError(job.name, error.what()));
        }
    });
    jobsRun += static_cast<int>(jobs.size());
    saveRecord();

    // In the order added, not the order failed. The record is already saved, so the jobs that
    // succeeded need not be repeated.
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

int Oven::finish() {
    runJobs();
    // Reached only if runJobs did not throw, so a failed job leads to no deletions here.
    if (std::erase_if(record, [](const auto& entry) { return !entry.second.wanted; }) > 0)
        saveRecord();
    removeStaleFiles();
    return jobsRun;
}

std::string Oven::recordFile() const {
    return fs::path(folders.cache) / "record.txt";
}

// The record has a line per finished job: its name, its fingerprint and its files, between tabs.
void Oven::loadRecord() {
    if (!fs::exists(recordFile()))
        return;
    for (const std::string& line : splitWords(readFile(recordFile(), recordFile()), "\n")) {
        const std::vector<std::string> fields = splitWords(line, "\t");
        if (fields.size() >= 2)
            record[fields[0]] = {std::strtoull(fields[1].c_str(), nullptr, 10),
                                 {fields.begin() + 2, fields.end()}};
    }
}

void Oven::saveRecord() const {
    std::string text;
    for (const auto& [name, result] : record) {
        text += name + '\t' + std::to_string(result.fingerprint);
        for (const std::string& file : result.files)
            text += '\t' + file;
        text += '\n';
    }
    writeFile(recordFile() + ".new", text);
    // The new record takes the old one's place only once it is complete, so a bake stopped during
    // the write leaves the old one whole.
    fs::rename(recordFile() + ".new", recordFile());
}

void Oven::removeStaleFiles() const {
    // The record claims itself, or it would be deleted from the cache as stale. A file claimed
    // twice stops the bake before the first deletion.
    std::map<std::string, std::string> makers{{recordFile(), ""}};
    for (const auto& [name, result] : record)
        for (const std::string& file : result.files)
            if (const auto [maker, isFirst] = makers.emplace(file, name); !isFirst)
                throw BakeError(name, "makes " + file + ", as " + maker->second + " does");

    for (const std::string& folder : {folders.output, folders.cache})
        for (const fs::path& file : filesUnder(folder))
            if (!makers.contains(file))
                fs::remove(file);
}

} // namespace bake
