#pragma once

// The visibility rule of the view bases (KZLayer, KZNode): their four hooks
// run around a real change of visibility only, the will-hooks before it and
// the did-hooks after it. `apply` changes the visibility itself.
template <class View, class Apply>
void setVisibleWithHooks(View& view, bool visible, Apply apply) {
    if (visible == view.isVisible()) return;
    if (visible) {
        view.viewWillAppear();
    } else {
        view.viewWillDisappear();
    }
    apply();
    if (visible) {
        view.viewDidAppear();
    } else {
        view.viewDidDisappear();
    }
}
