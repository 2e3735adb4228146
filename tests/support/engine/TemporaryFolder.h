#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return folder; }
    std::string operator/(std::string_view name) const { return folder + '/' + std::string(name); }

    /// Makes the folders on the way.
    void write(std::string_view name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;

private:
    std::string folder;
};

} // namespace support
