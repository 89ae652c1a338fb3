#pragma once

#include <string>

#include "engine/Ref.h"

// One announcement: the address of its picture. Reference-counted.
class KZAnnounmentInfoModel : public engine::Ref {
public:
    static KZAnnounmentInfoModel* createWithImageUrl(const char* url);
    ~KZAnnounmentInfoModel() override = default;

    const std::string& getImageUrl() const { return _imageUrl; }

private:
    KZAnnounmentInfoModel() = default;
    std::string _imageUrl;
};
