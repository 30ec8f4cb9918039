#pragma once
// Marks the object of a tutorial dialog (GuideHintDialogAnim) so that scripts can find it.
// No state; lives with its scene object.

#include "platform/engine/Component.h"

namespace Vostra {

class DialogHint : public engine::Component {};

}  // namespace Vostra
