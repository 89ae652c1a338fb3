#pragma once

#include <cstddef>
#include <vector>

class KZGameUpdateDelegate;

// The phase layers a table tells every state it enters, in the order they
// were listed. A table lists each layer once, after creating it (a layer that
// could not be created is skipped); the layers are the scene's children and
// live as long as it.
//
//     phaseLayers.add(closeEyesLayer);
//     phaseLayers.tell(state);   // on every state entry
class TablePhaseLayers {
public:
    void add(KZGameUpdateDelegate* layer);
    void tell(int state) const;
    size_t size() const { return _layers.size(); }

private:
    std::vector<KZGameUpdateDelegate*> _layers;
};
