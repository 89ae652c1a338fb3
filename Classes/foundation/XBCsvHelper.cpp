/*
 * Loads delimited text into rows of string fields and answers lookups by row and column. A file is
 * located, read as bytes and handed to resolveText, which cuts it into lines and passes each to
 * splitFields. Rows may differ in length, and _colLength keeps the widest.
 */
#include "XBCsvHelper.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

XBCsvHelper::XBCsvHelper() : _separator(",") {}

// Delegating first sets the separator that parsing needs. The result of opening is dropped, so a
// failed load shows only as an empty table and a log line.
XBCsvHelper::XBCsvHelper(const std::string& fileName) : XBCsvHelper() { openAndResolveFile(fileName); }

bool XBCsvHelper::openAndResolveFile(const std::string& fileName) {
    // Cleared before the file is looked up, so a failed open leaves no rows from an earlier one.
    _rows.clear();
    _colLength = 0;
    auto* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        engine::log("csv file not found: %s", fileName.c_str());
        return false;
    }
    bool ok = false;
    std::string bytes = files->getDataFromFile(path, &ok);
    if (!ok) {
        engine::log("csv file unreadable: %s", path.c_str());
        return false;
    }
    resolveText(bytes);
    return true;
}

void XBCsvHelper::resolveText(const std::string& text) {
    _rows.clear();
    _colLength = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // For a last line without a newline, end is the text size, so start passes it and the loop
        // stops.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank line is no row, whatever the line ends.
        if (line.empty()) continue;
        std::vector<std::string> fields = splitFields(line);
        if (fields.size() > _colLength) _colLength = static_cast<unsigned>(fields.size());
        _rows.push_back(std::move(fields));
    }
}

std::vector<std::string> XBCsvHelper::splitFields(std::string line) const {
    std::vector<std::string> fields;
    const size_t length = line.size();
    size_t pos = 0;
    while (pos < length) {
        if (line[pos] == '"') {
            size_t close = line.find('"', pos + 1);
            if (close == std::string::npos) {
                // An open quote takes the row up to its last character. A quote
                // that is itself the last character leaves an empty field.
                if (pos + 1 >= length) {
                    engine::log("resoleve the line error: no pair quote, line:%s, field:%s, start index:%d",
                                line.c_str(), line.substr(pos).c_str(), static_cast<int>(pos));
                    fields.emplace_back();
                    break;
                }
                close = length - 1;
            }
            fields.push_back(line.substr(pos + 1, close - pos - 1));
            pos = close + 1;
        } else {
            size_t sep = line.find(_separator, pos);
            if (sep == std::string::npos) {
                fields.push_back(line.substr(pos));
                pos = length;
            } else {
                fields.push_back(line.substr(pos, sep - pos));
                pos = sep + _separator.size();
            }
        }
    }
    // The loop ends once a trailing separator is consumed, so the empty field after it is added
    // here: "a,b," gives three fields.
    if (length >= _separator.size() && line.compare(length - _separator.size(), _separator.size(), _separator) == 0)
        fields.emplace_back();
    return fields;
}

std::string XBCsvHelper::getData(unsigned row, unsigned column) const {
    // Blank lines were not stored, so row numbers count only the kept lines.
    if (row >= _rows.size() || column >= _colLength) return std::string();
    const auto& fields = _rows[row];
    // A row shorter than the widest one yields an empty string, the same answer as for an empty
    // cell.
    if (column >= fields.size()) return std::string();
    return fields[column];
}
