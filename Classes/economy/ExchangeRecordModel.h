#pragma once

#include <string>

#include "engine/Ref.h"

// One premium-currency exchange. Reference-counted; kept in
// UserData::exchangeRecordVector.
class ExchangeRecordModel : public engine::Ref {
public:
    static ExchangeRecordModel* create();
    ~ExchangeRecordModel() override = default;

    // Id 0, empty date, money 0, state 0.
    bool init();

    virtual const int& getRecordId() const { return recordId; }
    virtual void setRecordId(const int& id) { recordId = id; }
    virtual const std::string& getRecordDate() const { return recordDate; }
    virtual void setRecordDate(const std::string& date) { recordDate = date; }
    virtual const int& getRecordMoney() const { return recordMoney; }
    virtual void setRecordMoney(const int& money) { recordMoney = money; }
    // 0 in progress; any other value: done.
    virtual const int& getRecordState() const { return recordState; }
    virtual void setRecordState(const int& state) { recordState = state; }

protected:
    ExchangeRecordModel() = default;

    int recordId = 0;
    std::string recordDate;  // as the server writes it
    int recordMoney = 0;     // yuan paid out
    int recordState = 0;
};
