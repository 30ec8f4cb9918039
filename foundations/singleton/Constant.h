#pragma once
// Layer names and ids, asset-load priorities and settings keys shared with the scripts.

namespace Ridgefell {

class Constant {
public:
    class Layer {
    public:
        static constexpr const char* DefaultLayerName = "Default";
        static constexpr const char* UILayerName = "UI";
        static constexpr const char* TargetableObjectLayerName = "Targetable Object";

        // The engine's layer numbers for the names above, looked up once on first use.
        static int DefaultLayerId();
        static int UILayerId();
        static int TargetableObjectLayerId();
    };

    class AssetPriority {
    public:
        static constexpr int ConfigAsset = 100;
        static constexpr int DataTableAsset = 100;
        static constexpr int DictionaryAsset = 100;
        static constexpr int FontAsset = 50;
        static constexpr int MusicAsset = 20;
        static constexpr int SceneAsset = 0;
        static constexpr int SoundAsset = 30;
        static constexpr int UIFormAsset = 50;
        static constexpr int UISoundAsset = 30;
    };

    // Settings keys; "{0}" stands for a sound-group name.
    class Setting {
    public:
        static constexpr const char* Language = "Setting.Language";
        static constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
        static constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
        static constexpr const char* MusicMuted = "Setting.MusicMuted";
        static constexpr const char* MusicVolume = "Setting.MusicVolume";
        static constexpr const char* SoundMuted = "Setting.SoundMuted";
        static constexpr const char* SoundVolume = "Setting.SoundVolume";
        static constexpr const char* UISoundMuted = "Setting.UISoundMuted";
        static constexpr const char* UISoundVolume = "Setting.UISoundVolume";
    };
};

}  // namespace Ridgefell
