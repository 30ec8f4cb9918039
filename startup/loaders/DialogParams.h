#pragma once
// The settings of one dialog, filled by the scripts and read by the dialog they open: its
// mode, texts, whether the game pauses while it shows, and up to three buttons (confirm,
// cancel, other) with their click handlers, each handed the dialog's user data (a text: the
// handlers take the object that a dialog passes them, and this dialog's is its UserData). A
// plain record; main thread.

#include <functional>
#include <string>

namespace Ridgefell {

class DialogParams {
public:
    using ClickHandler = std::function<void(std::string)>;

    int Mode = 0;
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    ClickHandler OnClickConfirm;
    std::string CancelText;
    ClickHandler OnClickCancel;
    std::string OtherText;
    ClickHandler OnClickOther;
    std::string UserData;
};

}  // namespace Ridgefell
