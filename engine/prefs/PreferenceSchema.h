#pragma once

namespace eng {

class SqliteDatabase;

// The one table of the preference file and how to tell it from anything else.
class PreferenceSchema {
public:
    enum class State { Empty, Current, Foreign, Unreadable };

    // Unreadable means a statement failed; the database's error code says why.
    static State inspect(SqliteDatabase& db);
    // Creates the table in an empty database; false on failure.
    static bool create(SqliteDatabase& db);
};

} // namespace eng
