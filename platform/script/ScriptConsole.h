#pragma once
// What the scripts write reaches the engine log: `console.log`, `console.info` (info),
// `console.warn` (warning) and `console.error` (error), their arguments joined by spaces
// (texts as they stand, errors with their stack, other objects as JSON where they have a
// JSON form); and every promise rejected without a handler, with its reason's stack, goes to
// the environment's error reports. Main thread only.

#include <JavaScriptCore/JavaScript.h>

namespace script {

void InstallConsole(JSGlobalContextRef ctx);

}  // namespace script
