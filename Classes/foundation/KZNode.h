#pragma once

#include "Node.h"

// Base of the table widgets, with the same view hooks as KZLayer.
class KZNode : public engine::Node {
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
