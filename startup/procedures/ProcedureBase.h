#pragma once
// Base of the game's start-up procedures.

#include "platform/framework/procedure/Procedure.h"

namespace Ridgefell {

class ProcedureBase : public framework::Procedure {
public:
    // Whether the procedure's dialogs are native ones; read by the scripts.
    virtual bool UseNativeDialog() const = 0;
};

}  // namespace Ridgefell
