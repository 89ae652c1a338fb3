/*
 * Turns a level and the experience within it into the visible width of a bar's texture: the level
 * table gives the need, filledWidth scales, draw cuts the texture.
 */
#include "ExperienceBar.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ConfigUtil.h"
#include "XBCsvHelper.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace ExperienceBar {

int experienceToFill(int level) {
    // A negative level would become a huge row number in the unsigned cast.
    if (level < 0) return 0;
    XBCsvHelper* table = ConfigUtil::getInstance()->getLevelCSV();
    if (!table) return 0;
    return std::atoi(table->getData(static_cast<unsigned>(level) + 1, 2).c_str());
}

int filledWidth(int fullWidth, int exp, int need) {
    if (fullWidth <= 0) return 0;
    if (need <= 0) return fullWidth;
    // Widened first, as the product can pass the int range. Width 300, exp 50 and need 200 give
    // 75; the clamp holds a negative exp at 0 and a surplus at the full width.
    const long long width = static_cast<long long>(fullWidth) * exp / need;
    return static_cast<int>(std::clamp<long long>(width, 0, fullWidth));
}

void draw(engine::Sprite* bar, const engine::Size& fullSize, int exp, int level) {
    if (!bar) return;
    const int width = filledWidth(static_cast<int>(fullSize.width), exp, experienceToFill(level));
    bar->setTextureRect(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(static_cast<int>(fullSize.height))));
}

}  // namespace ExperienceBar
