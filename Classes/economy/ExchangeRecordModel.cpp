#include "ExchangeRecordModel.h"

#include <new>

ExchangeRecordModel* ExchangeRecordModel::create() {
    auto* record = new (std::nothrow) ExchangeRecordModel();
    if (!record) return nullptr;
    record->init();
    record->autorelease();
    return record;
}

bool ExchangeRecordModel::init() {
    recordId = 0;
    recordDate.clear();
    recordMoney = 0;
    recordState = 0;
    return true;
}
