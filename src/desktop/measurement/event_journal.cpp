#include "desktop/measurement/event_journal.h"

#include <fstream>

namespace Vantor {

void EventJournal::Append(const std::string& name, const Json::Map& parameters) const {
    const std::string line = Json(Json::Map{{"name", name}, {"params", parameters}}).Dump() + '\n';

    std::filesystem::create_directories(_file.parent_path());
    if (std::filesystem::exists(_file) && std::filesystem::file_size(_file) + line.size() > MaxBytes)
        std::filesystem::rename(_file, _file.string() + ".1");

    std::ofstream stream(_file, std::ios::app | std::ios::ate | std::ios::binary);
    const std::streamoff end = stream.tellp();
    stream << line;
    stream.close();
    if (stream) return;

    // A disk that fills up leaves half a line, which would spoil the next one too.
    std::error_code ignored;
    if (end >= 0) std::filesystem::resize_file(_file, end, ignored);
    throw std::runtime_error("cannot write " + _file.string());
}

} // namespace Vantor
