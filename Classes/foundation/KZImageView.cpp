#include "KZImageView.h"

#include <cctype>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

using namespace engine;

namespace {
// Every "ImageView" of a designer file is made as a KZImageView.
const bool g_registered = [] {
    LayoutLoader::registerType("ImageView", [] { return static_cast<Node*>(KZImageView::create()); });
    return true;
}();

const char* const kBuiltInPrefix = "cph_head_";
}  // namespace

// Out of line: keeps the class's type information in this file, so every user
// of the class links the registration above.
KZImageView::~KZImageView() = default;

bool KZImageView::isBuiltInHeadName(const std::string& name) {
    const std::string prefix = kBuiltInPrefix;
    const std::string suffix = ".png";
    if (name.size() <= prefix.size() + suffix.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size() - suffix.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

void KZImageView::showTexture(Texture2D* texture) {
    Size size = texture->getContentSize();
    loadTexture(SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height)));
}

void KZImageView::loadWebImageTexture(const std::string& url, const std::string& placeholder) {
    (void)g_registered;
    // 1. A head picture chosen in the profile. The name comes from the server
    //    and becomes part of a path, so only the plain form is accepted.
    if (url.compare(0, 9, kBuiltInPrefix) == 0) {
        if (!isBuiltInHeadName(url)) {
            log("KZImageView: refusing the head name %s", url.c_str());
            return;
        }
        std::string file = "PersonalInfoLayer/" + url;
        if (FileUtils::getInstance()->isFileExist(file)) loadTexture(file, TextureResType::LOCAL);
        return;
    }
    // 2. Nothing to download.
    if (url.empty() || url == "nopic" || url.size() < 7 || url.compare(0, 4, "http") != 0) {
        if (!placeholder.empty()) loadTexture(placeholder, TextureResType::LOCAL);
        return;
    }
    // 3. Downloaded before.
    if (Texture2D* cached = TextureCache::getInstance()->getTextureForKey(url)) {
        log("texture2D 存在");
        showTexture(cached);
        return;
    }
    // 4. Download. The request's handler holds the view, so it stays alive
    //    until the answer came (or the request was dropped unanswered).
    retain();
    std::shared_ptr<KZImageView> self(this, [](KZImageView* view) { view->release(); });
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl(url);
    request->setMaxResponseBytes(kMaxImageBytes);
    request->setResponseCallback([self, url, placeholder](HttpClient*, HttpResponse* response) {
        if (response && response->isSucceed()) {
            std::vector<char>* body = response->getResponseData();
            auto* image = new Image();
            if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body->data()), body->size())) {
                // A key cached meanwhile (another view asked for the same picture) keeps its texture.
                if (Texture2D* texture = TextureCache::getInstance()->addImage(image, url)) self->showTexture(texture);
            } else {
                log("KZImageView: the picture from %s does not decode", url.c_str());
            }
            image->release();
        } else {
            log("加载图片失败");
            if (!placeholder.empty()) self->loadTexture(placeholder, TextureResType::LOCAL);
        }
    });
    HttpClient::getInstance()->send(request);
    request->release();
}
