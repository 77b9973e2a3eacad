#pragma once

#include <string>
#include <vector>

#include "tabula1/table/table_view.h"

// The kibitzer list of the kibitzers page (list box 215, which sorts itself): names in the list
// box's order, compared without regard to case, each once. An arrival or a departure touches
// only its own entry, so the user's choice and the list's scroll stay.
class GUIkibitzer {
  public:
    explicit GUIkibitzer(table::TableView& view) : view_(&view) {}
    virtual ~GUIkibitzer() = default;

    void Bind(table::TableView& view);
    // Adds the name unless an entry equal to it (without regard to case) is there; removes the
    // entry equal to it.
    void Add(const std::string& name);
    void Remove(const std::string& name);
    void Clear();
    void Show();
    void Hide();
    // The chosen entry, at most 19 characters; empty when none is chosen.
    std::string GetSelected() const;

    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string>::iterator Find(const std::string& name);
    // Lists every name in a newly bound view.
    void Refill();

    table::TableView* view_;
    std::vector<std::string> names_;
};
