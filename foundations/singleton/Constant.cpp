/*
 * Resolves the three layer names together on the first call of any accessor and answers later
 * calls from the same static record.
 */
#include "foundations/singleton/Constant.h"

#include "platform/engine/LayerMask.h"

namespace Ridgefell {
namespace {

struct LayerIds {
    int defaultLayer;
    int uiLayer;
    int targetableObjectLayer;
};

// Filled once, in the order Default, UI, Targetable Object.
const LayerIds& Ids() {
    // Initialisation is positional, so this order must match the fields of LayerIds; whatever
    // NameToLayer returns here is kept for the rest of the run.
    static const LayerIds ids{
        engine::LayerMask::NameToLayer(Constant::Layer::DefaultLayerName),
        engine::LayerMask::NameToLayer(Constant::Layer::UILayerName),
        engine::LayerMask::NameToLayer(Constant::Layer::TargetableObjectLayerName),
    };
    return ids;
}

}  // namespace

int Constant::Layer::DefaultLayerId() { return Ids().defaultLayer; }
int Constant::Layer::UILayerId() { return Ids().uiLayer; }
int Constant::Layer::TargetableObjectLayerId() { return Ids().targetableObjectLayer; }

}  // namespace Ridgefell
