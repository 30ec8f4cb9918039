#pragma once
// The framework debugger's window that switches the framework localisation's language. Headless,
// it draws nothing: its three buttons ("Chinese Simplified", "Chinese Traditional", "English")
// are pressed through PressLanguageButton. A press sets the language on the localisation
// component, stores its name under the framework setting "Setting.Language", saves the settings
// and marks a restart as needed; the next OnUpdate clears the mark and asks the application to
// restart (engine::Application::Restart), so that every text is read anew. Without a
// localisation or setting component the press is logged and changes nothing. Initialize,
// Shutdown, OnEnter and OnLeave do nothing. Main thread only.

#include <string>
#include <vector>

namespace Ridgefell {

class ChangeLanguageDebuggerWindow {
public:
    struct LanguageButton {
        std::string Label;
        std::string Language;  // the framework language's name
    };

    static const std::vector<LanguageButton>& LanguageButtons();

    void Initialize(const std::vector<std::string>& args);
    void Shutdown();
    void OnEnter();
    void OnLeave();
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    // False, logged, for a label that is none of the buttons'.
    bool PressLanguageButton(const std::string& label);

    bool NeedRestart() const { return m_NeedRestart; }

private:
    bool m_NeedRestart = false;
};

}  // namespace Ridgefell
