#pragma once
// Framework components that the game's entry component looks up but that no part of the game
// uses yet: each holds its place in the scene until a user needs something of it.

#include "platform/framework/components/FrameworkComponent.h"

namespace framework {

class ConfigComponent : public FrameworkComponent {};
class DataNodeComponent : public FrameworkComponent {};
class DebuggerComponent : public FrameworkComponent {};
class DownloadComponent : public FrameworkComponent {};
class EntityComponent : public FrameworkComponent {};
class FileSystemComponent : public FrameworkComponent {};
class FsmComponent : public FrameworkComponent {};
class NetworkComponent : public FrameworkComponent {};
class SoundComponent : public FrameworkComponent {};

}  // namespace framework
