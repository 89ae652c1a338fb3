#pragma once

#include <string>
#include <vector>

// Reader of the comma-separated tables the app ships. Fields that begin with
// a double quote run to the next double quote (no escapes); rows and columns
// are 0-based, a heading line being row 0.
class XBCsvHelper {
public:
    XBCsvHelper();
    explicit XBCsvHelper(const std::string& fileName);

    // Reads the file through the resource search paths and replaces the rows.
    // False, with an empty table, when it is missing or unreadable.
    bool openAndResolveFile(const std::string& fileName);
    // Parses text already in memory (the same rules as a file).
    void resolveText(const std::string& text);

    // The field, or "" when row or column is out of range.
    std::string getData(unsigned row, unsigned column) const;
    unsigned getRowLength() const { return static_cast<unsigned>(_rows.size()); }
    unsigned getColLength() const { return _colLength; }

private:
    std::vector<std::string> splitFields(std::string line) const;

    std::string _separator;
    std::vector<std::vector<std::string>> _rows;
    unsigned _colLength = 0;
};
