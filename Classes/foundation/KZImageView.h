#pragma once

#include <string>

#include "engine/ui/ImageView.h"

// The image view of every head and announcement picture. Designer files
// build their image views as this class, so any of them can be used as one.
class KZImageView : public engine::ui::ImageView {
public:
    ENGINE_CREATE_FUNC(KZImageView)
    ~KZImageView() override;

    // Fills the view from a built-in head name ("cph_head_<n>.png", read from
    // "PersonalInfoLayer/"), from the texture cache (key: the URL) or by an
    // HTTP download that completes later on the main thread. No usable URL
    // ("", "nopic", not http) shows the placeholder, when one is given.
    void loadWebImageTexture(const std::string& url, const std::string& placeholder);

    // Downloads above this size are refused.
    static constexpr size_t kMaxImageBytes = 4u << 20;
    static bool isBuiltInHeadName(const std::string& name);

protected:
    KZImageView() = default;
    void showTexture(engine::Texture2D* texture);
};
