#include "KZGameMsgModel.h"

#include <new>

KZGameMsgModel* KZGameMsgModel::create() {
    auto* record = new (std::nothrow) KZGameMsgModel();
    if (record) record->autorelease();
    return record;
}
