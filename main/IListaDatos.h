#pragma once

// A child window of the main window that lists rows of the user database, and reads
// them again when the database was replaced under it (a restored backup).
class IListaDatos {
public:
    virtual ~IListaDatos() = default;

    virtual void RecargarDatos() = 0;
};
