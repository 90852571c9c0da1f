// A private temporary folder with a short path, for the sample clip and for links to clips whose paths are too long.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumox::host {

// Made when it is first needed, and removed with all it holds. Its functions throw HostError.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string PathOf(std::string_view name);

    // A path of at most `maxBytes` to the file at `path`, with an extension of three letters where it has a usual
    // longer one. That is `path` itself if it will do; else it leads through a link to the folder or, last, to the
    // file.
    std::string ShortPath(const std::string& path, size_t maxBytes);

private:
    std::string Link(std::string_view target, std::string_view extension);

    std::string m_path;
    int m_linkCount = 0;
};

}  // namespace lumox::host
