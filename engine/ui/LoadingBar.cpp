#include "engine/ui/LoadingBar.h"

namespace engine {
namespace ui {

void LoadingBar::setPercent(float percent) {
    if (!(percent >= 0)) percent = 0;  // NaN too
    if (percent > 100) percent = 100;
    _percent = percent;
}

}  // namespace ui
}  // namespace engine
