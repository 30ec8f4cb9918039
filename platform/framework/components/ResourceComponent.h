#pragma once
// The framework's resource component lives with the resource module.

#include "platform/framework/resource/ResourceComponent.h"
