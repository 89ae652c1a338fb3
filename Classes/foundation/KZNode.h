#pragma once

#include "ViewObservers.h"
#include "engine/Node.h"

// Base of the table widgets, with the same view hooks and observe call as
// KZLayer, and the same rule for what it keeps (KZLayer).
class KZNode : public ObservingView<engine::Node> {
public:
    KZNode() = default;
    ~KZNode() override = default;

    virtual void loadSubview() {}
    virtual void viewWillAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidAppear() {}
    virtual void viewDidDisappear() {}

    void setVisible(bool visible) override;
};
