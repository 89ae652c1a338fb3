#pragma once

#include "ViewObservers.h"
#include "engine/Layer.h"

// Base of the overlays: a hook that builds the view and four hooks around a
// change of visibility. Subclasses show and hide only through setVisible,
// and observe notifications through observe() (ObservingView).
//
// What a view keeps lives as long as the view: every layer and node it holds
// a pointer to is a child of its tree or retained by it for its life, whether
// its designer layout loaded or not (ViewParts::attach puts a part under its
// holder, or under the view when the layout lacks the holder). A layout that
// fails to load is logged by the loader, and the view works without it.
class KZLayer : public ObservingView<engine::Layer> {
public:
    KZLayer();
    ~KZLayer() override;

    virtual void loadSubview() {}
    virtual void viewWillAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidAppear() {}
    virtual void viewDidDisappear() {}

    // Runs the hooks only on a real change of visibility.
    void setVisible(bool visible) override;

    bool isLayerExist() const { return _exist; }

private:
    bool _exist = false;
};
