#pragma once
// Developer test component: on start, writes and reads the SQLite save database
// "savefile_game.db" directly, with bound parameters, and logs what it finds. Kept across scene
// loads; closes its connection when destroyed.

#include "platform/engine/Component.h"
#include "platform/settings/SqliteHandles.h"

class SqliteTest : public engine::Component {
public:
    // The open database; null until started and after it is closed.
    engine::SqliteConnection connection;

protected:
    void Start() override;
    void OnDestroy() override;
};
