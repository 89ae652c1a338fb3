/*
 * Makes an autoreleased announcement, so a caller that keeps it must retain it; a null address
 * becomes empty text.
 */
#include "KZAnnounmentInfoModel.h"

#include <new>

KZAnnounmentInfoModel* KZAnnounmentInfoModel::createWithImageUrl(const char* url) {
    auto* model = new (std::nothrow) KZAnnounmentInfoModel();
    if (!model) return nullptr;
    model->_imageUrl = url ? url : "";
    model->autorelease();
    return model;
}
