/*
 * Switches the bottom panel between two tabs: the selected button is disabled under its own
 * picture, the other is enabled or locked, and the panels follow the index.
 */
#include "TableGiftTabs.h"

#include "WidgetLookup.h"
#include "engine/ui/Button.h"

void TableGiftTabs::select(Tab gift, Tab identity, engine::Node* giftPanel, engine::Node* root,
                           std::initializer_list<const char*> identityParts, int index, bool lockOther) {
    // Checked before anything is touched, so a bad index leaves buttons and panels as they were.
    if (index != 0 && index != 1) return;
    const Tab& selected = index == 0 ? gift : identity;
    const Tab& other = index == 0 ? identity : gift;
    if (selected.button) {
        selected.button->loadTextureDisabled(selected.picture);
        selected.button->setEnabled(false);
    }
    if (other.button) {
        if (lockOther) {
            other.button->setEnabled(true);
            other.button->loadTextureDisabled("");
            other.button->setEnabled(false);
        } else {
            other.button->loadTextureDisabled(other.picture);
            other.button->setEnabled(true);
        }
    }
    const bool gifts = index == 0;
    // Runs even when a button is null.
    WidgetLookup::setVisible(giftPanel, gifts);
    for (const char* part : identityParts) WidgetLookup::setVisible(root, part, !gifts);
}
