#pragma once
// A procedure that does nothing.

#include "platform/framework/procedure/Procedure.h"

class ProcedureEmpty : public framework::Procedure {};
