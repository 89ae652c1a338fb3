/*
 * Builds both table readers with the singleton and checks their row count at each access, so a
 * table that stayed empty is retried by the next caller. The singleton owns the returned pointers;
 * callers must not delete them.
 */
#include "ConfigUtil.h"

namespace {
const char* const kLevelFile = "level.csv";
const char* const kStageLvFile = "stageLv.csv";
}  // namespace

ConfigUtil* ConfigUtil::getInstance() {
    static ConfigUtil* instance = new ConfigUtil();
    return instance;
}

ConfigUtil::ConfigUtil()
    : _levelCsv(new XBCsvHelper(kLevelFile)), _stageLvCsv(new XBCsvHelper(kStageLvFile)) {}

XBCsvHelper* ConfigUtil::getLevelCSV() {
    if (_levelCsv->getRowLength() == 0) _levelCsv->openAndResolveFile(kLevelFile);
    return _levelCsv.get();
}

XBCsvHelper* ConfigUtil::getStageLvCSV() {
    if (_stageLvCsv->getRowLength() == 0) _stageLvCsv->openAndResolveFile(kStageLvFile);
    return _stageLvCsv.get();
}
