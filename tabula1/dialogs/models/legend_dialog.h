#pragma once

#include "tabula1/engine/rules/edition.h"

namespace dialogs {

// The legend of the table window (CLegendDlg), run modally: the spades picture at spades tables,
// else the tournament one in tournament rooms, else the plain one.
class LegendDialog {
  public:
    virtual ~LegendDialog() = default;
    virtual void Run(const engine::Edition& edition) = 0;
};

}  // namespace dialogs
