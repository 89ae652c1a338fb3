#pragma once

#include <memory>

#include "XBCsvHelper.h"

// Holds the level table ("level.csv": row level + 1, column 2 = experience
// that fills the bar) and the ladder-stage table ("stageLv.csv": row = stage,
// column 1 name, 2 stars, 3 card number) for the whole process.
class ConfigUtil {
public:
    static ConfigUtil* getInstance();

    // Each table is read again when it holds no rows (say, the file could not
    // be found when the singleton was built).
    XBCsvHelper* getLevelCSV();
    XBCsvHelper* getStageLvCSV();

private:
    ConfigUtil();

    std::unique_ptr<XBCsvHelper> _levelCsv;
    std::unique_ptr<XBCsvHelper> _stageLvCsv;
};
