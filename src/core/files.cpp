/*
 * Reads whole files up to a size limit, and writes them by way of a draft that is renamed over the
 * target.
 */
#include "core/files.h"

#include <fstream>

namespace Vantor {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > maxBytes) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file.write(content.data(), std::ssize(content));
    // Closing flushes what is still buffered, so a full disk may show only in the test after it.
    file.close();
    if (!file) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

} // namespace Vantor
