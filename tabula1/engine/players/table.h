#pragma once

#include <map>
#include <string>

#include "tabula1/engine/players/base_table.h"
#include "wirelink/communicating.h"

// A table that listens to its channel: the base of the table sessions.
class Table : public BaseTable, public Communicating {
  public:
    static constexpr long kVersion = 3;

    explicit Table(Logging& log);

    long GetVersion() override { return kVersion; }
    void SetValue(std::string name, int value) override;
    // 0 for a name never stored.
    int GetValue(std::string name) override;

  private:
    std::map<std::string, int> values_;
};
