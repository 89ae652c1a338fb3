/*
 * Creates WeChat Pay order models already autoreleased, so a caller keeping one must retain it.
 */
#include "KZWeChatPayDataModel.h"

#include <new>

KZWeChatPayDataModel* KZWeChatPayDataModel::createModel() {
    auto* model = new (std::nothrow) KZWeChatPayDataModel();
    if (model) model->autorelease();
    return model;
}
