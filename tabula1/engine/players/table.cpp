/*
 * Stores named integers in a map; setting a name again overwrites its value.
 */
#include "tabula1/engine/players/table.h"

Table::Table(Logging& log) : BaseTable(log) {}

void Table::SetValue(std::string name, int value) {
    values_[std::move(name)] = value;
}

int Table::GetValue(std::string name) {
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : 0;
}
